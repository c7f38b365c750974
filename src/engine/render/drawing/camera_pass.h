#pragma once

namespace Engine {

class Camera;
namespace Gl {
class Target;
}

/// Draws what the camera sees into its viewport of `target`, and runs its image effects.
void DrawCamera(const Camera& camera, Gl::Target& target);

}  // namespace Engine
