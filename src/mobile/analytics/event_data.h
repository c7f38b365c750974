#pragma once

#include "engine/reflect/value.h"

namespace Orvane::MobileToolkit::Analytics {

/// An event's parameters, in order: texts, numbers, bools, or null for a missing one.
using EventData = Engine::Value::Map;

}  // namespace Orvane::MobileToolkit::Analytics
