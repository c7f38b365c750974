#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace Engine {

class Camera;
class FlatTriangles;

/// Thin lines in the world, for developers. Cameras show them in builds with the debug flag.
namespace DebugLines {

/// It lasts for `duration` scaled seconds, and for this frame at least.
void Draw(Vector3 start, Vector3 end, Color color = Colors::WHITE, float duration = 0.0f,
          bool depthTest = true);
int Count();

// For the frame loop.

void AddTriangles(const Camera& camera, FlatTriangles& triangles);
void DropExpired();

}  // namespace DebugLines
}  // namespace Engine
