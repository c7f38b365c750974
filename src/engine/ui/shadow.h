#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Repeats the graphic of its object behind it: a drop shadow, or the lip of a button.
class Shadow final : public Component {
public:
    static void Reflect(Type<Shadow>& type);

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{0.0f, -6.0f};
};

}  // namespace Engine
