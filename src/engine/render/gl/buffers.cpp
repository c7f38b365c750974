/*
 * Holds vertex data on the device and draws from it with indexed, instanced calls. DeviceMesh
 * keeps a mesh's vertices and indices until its version changes and refills only the instance data
 * at each draw. FlatBuffer is refilled whole by Load, after which Draw paints single batches. Both
 * bind their vertex array before they fill, because the binding of the index buffer is part of
 * that array.
 */
#include "engine/render/gl/buffers.h"

#include "engine/render/composing/surface.h"

namespace Engine::Gl {
namespace {

/// As in data/shaders/include/common.glsl.
enum Attribute : GLuint {
    // Attribute locations, counted from 0 in this order up to 10 for TINT; a new entry in the
    // middle shifts all that follow.
    POSITION,
    UV,
    COLOR,
    EXTRA_0,
    EXTRA_1,
    NORMAL,
    MATERIAL_WEIGHT,
    ROW_0,
    ROW_1,
    ROW_2,
    TINT
};

struct AttributeLayout {
    Attribute attribute;
    int floats;
};

/// Describes a buffer of records that hold just these attributes, in this order.
template <class Record>
void Describe(const BufferName& buffer, GLuint divisor, std::initializer_list<AttributeLayout> layout) {
    // glVertexAttribPointer records the buffer bound here, in the vertex array that the caller has
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    std::size_t offset = 0;
    for (const auto& [attribute, floats] : layout) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Record),
                              reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(attribute, divisor);
        // For Surface::Vertex the offsets run 0, 12, 24, 32 and 48 bytes. Another order of
        // members, or padding between them, would make the later ones wrong.
        offset += floats * sizeof(float);
    }
}

template <class Items>
void Fill(GLenum kind, const BufferName& buffer, const Items& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

void DrawIndices(std::size_t first, std::size_t count, std::size_t instances) {
    // GL takes the start as a byte offset: index 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(first * sizeof(GLuint)), static_cast<GLsizei>(instances));
}

}  // namespace

DeviceMesh::DeviceMesh() {
    glBindVertexArray(array);
    Describe<Surface::Vertex>(vertices, 0,
                              {{POSITION, 3}, {NORMAL, 3}, {UV, 2}, {COLOR, 4}, {MATERIAL_WEIGHT, 1}});
    Describe<MeshInstance>(instanceData, 1, {{ROW_0, 4}, {ROW_1, 4}, {ROW_2, 4}, {TINT, 4}});
}

void DeviceMesh::Draw(const Mesh& mesh, int subMesh, std::span<const MeshInstance> instances) {
    glBindVertexArray(array);
    // `exchange` returns the version uploaded last. It is empty at first, so the first draw always
    // uploads.
    if (std::exchange(version, mesh.Version()) != mesh.Version()) Upload(mesh);
    Fill(GL_ARRAY_BUFFER, instanceData, instances, GL_STREAM_DRAW);
    DrawIndices(firstIndices[subMesh], mesh.Triangles(subMesh).size(), instances.size());
}

void DeviceMesh::Upload(const Mesh& mesh) {
    std::vector<Surface::Vertex> interleaved;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i)
        interleaved.push_back(Surface::VertexOf(mesh, i));
    Fill(GL_ARRAY_BUFFER, vertices, interleaved, GL_STATIC_DRAW);

    std::vector<GLuint> joined;
    firstIndices.clear();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // Sub-meshes of 6 and 9 indices start at 0 and 6. The index values need no shift, as all
        // sub-meshes share one vertex buffer.
        firstIndices.push_back(joined.size());
        joined.insert(joined.end(), mesh.Triangles(subMesh).begin(), mesh.Triangles(subMesh).end());
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, joined, GL_STATIC_DRAW);
}

FlatBuffer::FlatBuffer() {
    glBindVertexArray(array);
    Describe<FlatVertex>(vertices, 0, {{POSITION, 3}, {UV, 2}, {COLOR, 4}, {EXTRA_0, 4}, {EXTRA_1, 4}});
}

void FlatBuffer::Load(const FlatTriangles& triangles) const {
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertices, triangles.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, triangles.Indices(), GL_STREAM_DRAW);

    // These stand in for what only meshes have, so that one shader serves both.
    glVertexAttrib3f(NORMAL, 0.0f, 0.0f, -1.0f);
    // Such constants belong to the context, not to the vertex array, and apply because this array
    // leaves these attributes disabled.
    glVertexAttrib1f(MATERIAL_WEIGHT, 1.0f);
    // The three rows form the identity, since flat vertices have no pose of their own.
    glVertexAttrib4f(ROW_0, 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(ROW_1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(ROW_2, 0.0f, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(TINT, 1.0f, 1.0f, 1.0f, 1.0f);
}

void FlatBuffer::Draw(const FlatTriangles::Batch& batch) const {
    // Draws from the array that is bound, so Load has to come first, with no mesh drawn in
    // between.
    DrawIndices(batch.firstIndex, batch.indexCount, 1);
}

}  // namespace Engine::Gl
