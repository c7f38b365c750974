#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon through a list of points, turned to face the camera.
class LineRenderer : public Renderer {
public:
    static void Reflect(Type<LineRenderer>& type);

    void Submit(DrawQueue& queue) const override;

    std::vector<Vector3> positions{2};  ///< In the world.
    float width = 0.1f;
};

}  // namespace Engine
