#pragma once

#include "engine/app/application.h"

namespace Engine {

/// Runs the application in a window, in real time, until it ends. Returns the program's exit status.
int RunInWindow(LaunchOptions options, TypeRegistration registerTypes);

}  // namespace Engine
