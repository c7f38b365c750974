#pragma once

#include "engine/core/object.h"

namespace Engine {

/// Hands the canvases to the renderer in every frame that is drawn, for as long as it exists.
class CanvasDrawing final : public Object {
public:
    CanvasDrawing();
};

}  // namespace Engine
