/*
 * Turns views, mesh batches and flat triangles into GL state and draw calls, through one shared
 * Gpu. Each draw picks a shader program by variant, sends the view and material uniforms, sets its
 * state and draws from cached device copies of the assets. GL state outlives a call, so mesh draws
 * set the depth and culling state they need, but rely on the flat draw to put scissor and mask
 * back. DrawShadows has to run before the meshes that receive the shadows.
 */
#include "engine/render/gl/gpu.h"

#include "engine/device/window.h"
#include "engine/scene/resources.h"

namespace Engine::Gl {
namespace {

ClassWide<Gpu> gpu;

/// From the cube of -1 to 1 into the shadow map's coordinates.
const Matrix4 TO_UNIT_CUBE(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f);

void SetViewUniforms(Program& program, const ViewUniforms& view) {
    program.Set("uViewProjection", view.viewProjection);
    // Minimum and reciprocal size: a viewport at x 100 and 200 wide sends 100 and 0.005, so pixel
    // 200 lies at (200 - 100) * 0.005 = 0.5 of it.
    program.Set("uViewport", Vector4(view.viewport.Min(), 1.0f / view.viewport.Size()));
    program.Set("uEye", Vector4(view.eye, 1.0f));
    program.Set("uToSun", Vector4(view.toSun, 0.0f));
    program.Set("uSunColor", view.sunColor);
    program.Set("uAmbientSky", view.ambientSky);
    program.Set("uAmbientGround", view.ambientGround);
    program.Set("uSky[0]", view.sky[0]);
    program.Set("uSky[1]", view.sky[1]);
    program.Set("uSky[2]", view.sky[2]);
    program.Set("uFogColor", view.fogColor);
    program.Set("uDistanceFog", view.distanceFog);
    program.Set("uHeightFog", view.heightFog);
    // The shadow uniforms may keep old values here, as UseMaterial then picks a variant with
    // `shadowed` false.
    if (!view.shadow) return;

    program.Set("uShadowMap", ShadowMap::TEXTURE_UNIT);
    program.Set("uShadowMatrix", TO_UNIT_CUBE * view.shadow->viewProjection);
    program.Set("uShadowFade", view.shadow->fade);
    program.Set("uShadowTexel", view.shadow->texelSize);
}

void SetMaterialUniforms(Program& program, const Material& material) {
    program.Set("uTiling", material.tiling);
    for (const Shader::Property& property : material.GetShader()->Properties()) {
        if (property.type == Shader::PropertyType::Float) {
            // Values come as four floats, but a Float property takes just the first. Textures are
            // left out, as UseMaterial binds the one in use.
            program.Set(property.name, material.ValueOf(property).x);
        } else if (property.type != Shader::PropertyType::Texture) {
            program.Set(property.name, material.ValueOf(property));
        }
    }
}

void SetBlend(BlendMode blend) {
    SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
    // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA as
    // its factor would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetMask(int depth, MaskStep step) {
    const bool paints = step == MaskStep::None;
    // A mask step needs the test even at depth 0, since GL changes no stencil value while it is
    // off. Push at depth 0 raises 0 to 1 inside the shape, painting at depth 1 then passes only
    // there, and the opposite step at depth 1 lowers it to 0 again.
    SetEnabled(GL_STENCIL_TEST, depth > 0 || !paints);
    glStencilFunc(GL_EQUAL, depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : step == MaskStep::Push ? GL_INCR : GL_DECR);
    glColorMask(paints, paints, paints, paints);
}

Rect Overlap(Rect a, Rect b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

}  // namespace

Gpu& Gpu::Get() {
    // Made after the context, it is destroyed before it.
    Window::RequireGraphics();
    return gpu.Get();
}

Gpu::Gpu() : spriteMaterial(Resources::Load<Material>("sprite")) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Target& Gpu::SceneTarget(Vector2Int size) {
    return sceneTarget && sceneTarget->Size() == size ? *sceneTarget : sceneTarget.emplace(size);
}

Program& Gpu::ProgramOf(const Shader& shader, Variant variant) {
    // Builds a program only if the shader has none for this variant yet.
    return programs.Of(shader).try_emplace(variant, shader, variant).first->second;
}

void Gpu::DropDestroyedAssets() {
    textures.DropDestroyed();
    meshes.DropDestroyed();
    programs.DropDestroyed();
}

void Gpu::DrawShadows(const ShadowFit& fit, std::span<const MeshBatch> casters) {
    Program& program = ProgramOf(*Resources::Load<Shader>("shadow"), {});
    program.Use();
    program.Set("uViewProjection", fit.viewProjection);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    if (!shadowMap) shadowMap.emplace(ShadowFit::MAP_SIZE);
    shadowMap->Begin();
    for (const MeshBatch& batch : casters) DrawInstances(batch.key, batch.instances);
    shadowMap->End();
}

void Gpu::Draw(const ViewUniforms& view, const MeshKey& key, std::span<const MeshInstance> instances) {
    const Material& material = *key.material;
    // One instance in fog gives the whole batch the fogged variant, as a draw call has a single
    // program.
    const bool fogged = std::ranges::any_of(instances, [&](const MeshInstance& instance) {
        return view.IsFoggy(TransformBounds(key.mesh->GetBounds(), instance.Pose()));
    });
    UseMaterial(view, material, material.MainTexture().get(), {.fogged = fogged});
    glEnable(GL_DEPTH_TEST);
    // See-through meshes are tested against depth but write none, so they cannot hide what is
    // drawn after them.
    glDepthMask(material.blend == BlendMode::Opaque);
    glEnable(GL_CULL_FACE);
    DrawInstances(key, instances);
}

void Gpu::Draw(const ViewUniforms& view, const FlatTriangles& triangles) {
    if (triangles.Batches().empty()) return;
    flatBuffer.Load(triangles);
    // Quads may wind either way, and the front face is whatever the last mesh needed.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const FlatTriangles::Batch& batch : triangles.Batches()) {
        const FlatStyle& style = batch.style;
        const Material& material = style.material ? *style.material : *spriteMaterial;
        const Texture* texture = style.texture ? style.texture.get() : material.MainTexture().get();
        UseMaterial(view, material, texture, {.fogged = true, .masking = style.maskStep != MaskStep::None});
        SetEnabled(GL_DEPTH_TEST, style.depthTest);
        SetScissor(Overlap(view.viewport, style.scissor.value_or(view.viewport)));
        SetMask(style.maskDepth, style.maskStep);
        flatBuffer.Draw(batch);
        Count(batch.indexCount);
    }
    // Mesh draws set neither scissor nor mask, so a leftover would clip them or keep their colours
    // from being written.
    SetScissor(view.viewport);
    SetMask(0, MaskStep::None);
}

void Gpu::DrawInstances(const MeshKey& key, std::span<const MeshInstance> instances) {
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    meshes.Of(*key.mesh).Draw(*key.mesh, key.subMesh, instances);
    // 36 indices in 10 instances count as 360, which makes 120 triangles in one draw call.
    Count(key.mesh->Triangles(key.subMesh).size() * instances.size());
}

void Gpu::UseMaterial(const ViewUniforms& view, const Material& material, const Texture* texture,
                      Variant variant) {
    // Callers choose fog and masking; the rest of the variant follows from texture, view and
    // material. It must be complete before ProgramOf, which uses it as the key.
    variant.textured = texture != nullptr;
    variant.shadowed = view.shadow && material.receivesShadows;
    variant.opaque = material.blend == BlendMode::Opaque;
    Program& program = ProgramOf(*material.GetShader(), variant);
    program.Use();
    SetViewUniforms(program, view);
    SetMaterialUniforms(program, material);
    if (texture) textures.Of(*texture).Bind(*texture);
    SetBlend(material.blend);
}

void Gpu::Count(std::size_t indices) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indices / 3);
}

}  // namespace Engine::Gl
