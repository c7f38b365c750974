#pragma once

// What nearly every component of the toolkit needs. The engine's names need no prefix in `Orvane`.

#include "engine/core/class_wide.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Orvane {
using namespace Engine;
}
