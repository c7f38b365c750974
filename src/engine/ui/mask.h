#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Hides whatever lies below its object and outside its rectangle, from the eye and from touches.
/// With an `Image` on the object, what shows is cut to the shape of that image's sprite.
class Mask final : public Component {};

}  // namespace Engine
