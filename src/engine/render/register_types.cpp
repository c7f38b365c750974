/*
 * Hands the registry the render assets, then the camera and light types, then the renderers, all
 * under the engine module, so that code which looks a type up by name finds them.
 */
#include "engine/render/register_types.h"

#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

void RegisterRenderTypes() {
    Registry::Add<Texture, RenderTexture, Sprite, Shader, Material, Mesh>(Module::Engine);
    Registry::Add<Camera, Sun, Atmosphere>(Module::Engine);
    Registry::Add<Renderer, MeshFilter, MeshRenderer, JointedRenderer, SpriteRenderer, LineRenderer,
                  ParticleSystem>(Module::Engine);
}

}  // namespace Engine
