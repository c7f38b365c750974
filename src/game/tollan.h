#pragma once

// What nearly every component of the game needs. The engine's names need no prefix in `Tollan`.

#include "foundation/orvane.h"

namespace Tollan {
using namespace Engine;
}
