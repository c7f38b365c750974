#pragma once

#include "engine/render/drawing/draw_queue.h"
#include "engine/render/gl/name.h"

namespace Engine::Gl {

/// The device's copy of a mesh.
class DeviceMesh {
public:
    DeviceMesh();

    /// Uploads what has changed, and draws.
    void Draw(const Mesh& mesh, int subMesh, std::span<const MeshInstance> instances);

private:
    void Upload(const Mesh& mesh);

    VertexArrayName array;
    BufferName vertices;
    BufferName indices;
    BufferName instanceData;
    std::vector<std::size_t> firstIndices;  ///< Of each sub-mesh.
    std::optional<std::uint32_t> version;
};

/// Takes flat triangles to the device.
class FlatBuffer {
public:
    FlatBuffer();

    void Load(const FlatTriangles& triangles) const;
    void Draw(const FlatTriangles::Batch& batch) const;

private:
    VertexArrayName array;
    BufferName vertices;
    BufferName indices;
};

}  // namespace Engine::Gl
