#pragma once

#include "engine/render/drawing/view_uniforms.h"
#include "engine/render/gl/asset_cache.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/graphics.h"

namespace Engine::Gl {

/// The graphics device: it keeps its copies of the assets, and makes draw calls into the bound target.
class Gpu {
public:
    /// Makes a GL context if the run has none.
    static Gpu& Get();

    Gpu();

    Target& TargetOf(const RenderTexture& texture) { return textures.Of(texture).AsTarget(texture); }
    /// The multisampled target of the cameras that draw on the screen.
    Target& SceneTarget(Vector2Int size);
    Program& ProgramOf(const Shader& shader, Variant variant);
    void DropDestroyedAssets();

    /// Leaves the shadow map as the target.
    void DrawShadows(const ShadowFit& fit, std::span<const MeshBatch> casters);
    void Draw(const ViewUniforms& view, const MeshKey& key, std::span<const MeshInstance> instances);
    void Draw(const ViewUniforms& view, const FlatTriangles& triangles);

    Graphics::FrameStats stats;

private:
    void DrawInstances(const MeshKey& key, std::span<const MeshInstance> instances);
    void UseMaterial(const ViewUniforms& view, const Material& material, const Texture* texture,
                     Variant variant);
    void Count(std::size_t indices);

    AssetCache<DeviceTexture> textures;
    AssetCache<DeviceMesh> meshes;
    AssetCache<std::map<Variant, Program>> programs;
    FlatBuffer flatBuffer;
    std::optional<Target> sceneTarget;
    std::optional<ShadowMap> shadowMap;
    std::shared_ptr<Material> spriteMaterial;
};

}  // namespace Engine::Gl
