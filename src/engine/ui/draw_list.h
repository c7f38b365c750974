#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace Engine {

class Graphic;

/// One step in showing the canvases: a graphic, or the start or the end of what a mask covers.
struct DrawStep {
    enum class Kind { Graphic, BeginMask, EndMask };

    Kind kind = Kind::Graphic;
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    int sortingOrder = 0;
};

/// What the canvases of that mode show now, from back to front. Use it before the scene can change.
std::vector<DrawStep> ListDrawSteps(Canvas::Mode mode);

}  // namespace Engine
