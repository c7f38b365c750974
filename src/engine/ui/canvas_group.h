#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades or locks everything on and below its object.
class CanvasGroup final : public Component {
public:
    static void Reflect(Type<CanvasGroup>& type);

    float alpha = 1.0f;
    bool interactable = true;    ///< When false, the controls below ignore touches but still stop them.
    bool blocksRaycasts = true;  ///< When false, touches pass through.
};

}  // namespace Engine
