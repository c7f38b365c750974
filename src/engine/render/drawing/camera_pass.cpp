/*
 * Draws one camera into a target: first the world, then its image effects one after another on the
 * finished picture. For the world, renderers fill a DrawQueue, which is sorted and then painted as
 * shadow casters, opaque meshes, sky, see-through items and overlay. That order matters, because
 * see-through things and the overlay blend over what is there already and write no depth.
 */
#include "engine/render/drawing/camera_pass.h"

#include "engine/core/build.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/gpu.h"

namespace Engine {
namespace {

using Gl::Gpu;

void Collect(const Camera& camera, DrawQueue& queue) {
    Renderer::Active().ForEach([&](const Renderer& renderer) {
        if (camera.cullingMask.Contains(renderer.GetObject().Layer())) renderer.Submit(queue);
    });
    queue.Sort();
}

/// A sky paints every pixel that nothing else does, so the colour needs no clearing under one.
void Clear(const Camera& camera, const ViewUniforms& view) {
    if (camera.clear == ClearMode::Nothing) return;
    Gl::Clear(view.skybox ? std::nullopt : std::optional(camera.backgroundColor));
}

void DrawSky(const ViewUniforms& view) {
    FlatTriangles sky;
    sky.AddRect({.material = view.skybox, .depthTest = true}, view.viewport);
    Gpu::Get().Draw(view, sky);
}

/// Neighbours in the drawing order still share a call where they can.
void DrawSeeThrough(const ViewUniforms& view, std::span<const DrawQueue::Blended> items) {
    // Each round draws a run of quads, then a run of meshes with one key. Quads A and B, two
    // meshes of key K and quads C take two rounds: A with B, then both K in one call; then C.
    FlatTriangles triangles;
    std::vector<MeshInstance> instances;
    for (auto item = items.begin(); item != items.end();) {
        triangles.Clear();
        for (; item != items.end() && item->quads; ++item)
            triangles.AddQuads(item->quads->style, item->quads->corners);
        Gpu::Get().Draw(view, triangles);
        // A round may end with its quads; `item->key` would then read past the end.
        if (item == items.end()) break;

        const MeshKey key = item->key;
        instances.clear();
        // A quad item has the default key with a null mesh, so it ends the run.
        for (; item != items.end() && item->key == key; ++item) instances.push_back(item->instance);
        Gpu::Get().Draw(view, key, instances);
    }
}

void DrawWorld(const Camera& camera, Gl::Target& target) {
    FlatTriangles overlay;
    if (IS_DEBUG_BUILD && !camera.targetTexture) DebugLines::AddTriangles(camera, overlay);
    Overlay::onCamera->Raise(camera, overlay);

    ViewUniforms view(camera);
    DrawQueue queue(Viewpoint(camera),
                    view.shadow ? std::optional(Frustum(view.shadow->viewProjection)) : std::nullopt);
    Collect(camera, queue);
    // Has to follow Collect, which finds the casters. With none, the shadow pass is skipped and
    // the meshes use shader variants without shadows.
    if (queue.Casters().empty()) view.shadow.reset();

    Gpu& gpu = Gpu::Get();
    if (view.shadow) gpu.DrawShadows(*view.shadow, queue.Casters());
    target.Bind(view.viewport);
    Clear(camera, view);
    for (const MeshBatch& batch : queue.Opaque()) gpu.Draw(view, batch.key, batch.instances);
    if (view.skybox) DrawSky(view);
    DrawSeeThrough(view, queue.SeeThrough());
    gpu.Draw(view, overlay);
}

void RunEffect(const Ref<IImageEffect>& effect, const Camera& camera, Gl::Target& target) {
    const std::shared_ptr<RenderTexture> source = Graphics::TemporaryTarget(target.Size().x, target.Size().y);
    const std::shared_ptr<RenderTexture> result = Graphics::TemporaryTarget(target.Size().x, target.Size().y);
    target.CopyTo(Gpu::Get().TargetOf(*source));
    effect->OnRenderImage(source, result);

    FlatTriangles copy;
    copy.AddRect({.texture = result, .scissor = camera.PixelRect()}, target.Area());
    target.Bind(target.Area());
    // Limits both the clear and the copy to this camera's part, so that what other cameras drew
    // elsewhere in the target stays.
    Gl::SetScissor(camera.PixelRect());
    Gl::Clear(Colors::CLEAR);
    Gpu::Get().Draw(ViewUniforms(target.Area()), copy);
}

}  // namespace

void DrawCamera(const Camera& camera, Gl::Target& target) {
    DrawWorld(camera, target);
    for (const Ref<IImageEffect>& effect : camera.GetObject().GetComponents<IImageEffect>()) {
        const Ref<Component> component = effect.As<Component>();
        if (component->Enabled()) Guarded(component.Get(), [&] { RunEffect(effect, camera, target); });
    }
}

}  // namespace Engine
