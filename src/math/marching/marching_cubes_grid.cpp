/*
 * Keeps a 3D lattice of densities that spheres lower or raise, and sets up the chunks that mesh
 * it. `Dig` and `Fill` both go through `AlterGrid`: `SearchAround` turns the world sphere into
 * cells and a clamped box, a rule gives each vertex in the box its density, and the box is marked
 * dirty. An edit leaves the rebuild to `UpdateGrid`, while `Reset` runs it at once. `Initialize`
 * has to come before any edit, since it builds the lattice.
 */
#include "math/marching/marching_cubes_grid.h"

#include <limits>
#include <stdexcept>

#include "math/marching/marching_cubes_grid_chunk.h"

namespace Orvane::Programming::MarchingCubes {
namespace {

/// Makes the faces bulge 0.645 of a cell beyond the outermost vertices.
constexpr float ROUNDED_OUTSIDE_VALUE = 0.45f;

// The new value is the squared distance over the squared radius: 0 at the centre, 1 on the rim,
// 1.44 at 1.2 radii. Taking the minimum keeps a dig from ever adding matter.
float NewValueDig(float potentialNewValue, float oldValue, float /*refValue*/) {
    return std::min(oldValue, potentialNewValue);
}

// Mirrors the ratio around the surface value: 2 at the centre, 2 - 1 = 1 on the rim, 2 - 1.44 =
// 0.56 at 1.2 radii. The maximum keeps matter that is already denser.
float NewValueFill(float potentialNewValue, float oldValue, float refValue) {
    return std::max(oldValue, refValue - potentialNewValue);
}

}  // namespace

void MarchingCubesGrid::Reflect(Type<MarchingCubesGrid>& type) {
    type.Base<DensityGrid>();
    type.Field("m_AutoInitialize", &MarchingCubesGrid::m_AutoInitialize);
    type.Field("m_GridMode", &MarchingCubesGrid::m_GridMode);
    type.Field("m_WorldSize", &MarchingCubesGrid::m_WorldSize);
    type.Field("m_Shadows", &MarchingCubesGrid::m_Shadows);
    type.State("m_MapDimensions", &MarchingCubesGrid::MapDimensions);
    type.Method("Initialize", &MarchingCubesGrid::Initialize);
    type.Method("Reset", &MarchingCubesGrid::Reset);
    type.Method("Reverse", &MarchingCubesGrid::Reverse);
    type.Method("Dig", &MarchingCubesGrid::Dig);
    type.Method("Fill", &MarchingCubesGrid::Fill);
    type.Method("GetValueInsideSphere", &MarchingCubesGrid::GetValueInsideSphere);
}

void MarchingCubesGrid::Awake() {
    if (m_AutoInitialize) Initialize();
}

void MarchingCubesGrid::Initialize() {
    BuildLattice({VertexCount(m_WorldSize.x), VertexCount(m_WorldSize.y), VertexCount(m_WorldSize.z)});
    // The flag is set only when the borders are rounded, and keeps a repeated `Initialize` from
    // shrinking the object again. With 10 cells per unit the factor is 0.9.
    if (m_RoundedRectangleRadius > 0.0f && !std::exchange(shrunk, true)) {
        GetTransform().SetLocalScale(GetTransform().LocalScale() * (1.0f - ResolutionStep()));
    }
    Reset();
}

GridChunk& MarchingCubesGrid::InstantiateChunk(SceneObject& object, Vector3Int offset, Vector3Int size) {
    auto& chunk = object.AddComponent<MarchingCubesGridChunk>();
    chunk.Initialize(offset, size, ResolutionStep(), ComputeBorderCase(offset, size), *this);
    return chunk;
}

void MarchingCubesGrid::Reset() {
    std::ranges::fill(m_VertexMap, GetDefaultValue());
    RefreshAllChunks();
    UpdateGrid();
}

void MarchingCubesGrid::Reverse() {
    // 2 becomes 0 and 0.4 becomes 1.6, but exactly 1 stays 1 and so remains solid.
    for (float& density : m_VertexMap) density = DEFAULT_VALUE - density;
}

bool MarchingCubesGrid::Dig(Vector3 center, float radius) {
    return AlterGrid(center, radius, NewValueDig);
}

bool MarchingCubesGrid::Fill(Vector3 center, float radius) {
    return AlterGrid(center, radius, NewValueFill);
}

float MarchingCubesGrid::GetValueInsideSphere(Vector3 center, float radius) const {
    const Search search = SearchAround(center, radius, 1.0f);
    int count = 0;
    ForEachInBox(search.first, search.last, [&](Vector3Int vertex) {
        // The box has corners outside the sphere, so the distance still decides. A vertex exactly
        // on the rim doesn't count.
        if (search.SquaredDistanceTo(vertex) < search.squaredRadius) {
            count += GetVertexValue(m_VertexMap[IndexOf(vertex)]);
        }
    });
    return static_cast<float>(count);
}

float MarchingCubesGrid::GetNormalizedValueInsideSphere(Vector3 center, float radius) const {
    return GetValueInsideSphere(center, radius) / static_cast<float>(m_VertexMap.size());
}

int MarchingCubesGrid::ComputeBorderCase(Vector3Int offset, Vector3Int size) const {
    const glm::bvec3 low = glm::equal(offset, Vector3Int(0));
    // On an axis of 11 vertices, a chunk of 6 from offset 5 ends at 11 and touches the high face.
    // A chunk that spans the axis gets both flags.
    const glm::bvec3 high = glm::equal(offset + size, m_MapDimensions);
    return low.x * MX | high.x * X | low.y * MY | high.y * Y | low.z * MZ | high.z * Z;
}

float MarchingCubesGrid::GetDefaultValue() const {
    switch (m_GridMode) {
        case GridMode::Full:
            return DEFAULT_VALUE;
        case GridMode::Empty:
            return 0.0f;
    }
    // Reached only by a value that is not one of the enumerators.
    throw std::invalid_argument("[Marching Cubes] Unexpected Grid Mode");
}

float MarchingCubesGrid::GetOutsideValue() const {
    // The lowest float pulls the cut practically onto the solid vertex, so plain borders stay flat
    // at the outermost vertices.
    return m_RoundedRectangleRadius > 0.0f ? ROUNDED_OUTSIDE_VALUE : std::numeric_limits<float>::lowest();
}

float MarchingCubesGrid::Search::SquaredDistanceTo(Vector3Int vertex) const {
    const Vector3 offset = center - Vector3(vertex);
    return glm::dot(offset, offset);
}

MarchingCubesGrid::Search MarchingCubesGrid::SearchAround(Vector3 center, float radius,
                                                          float reachMultiplier) const {
    const auto resolution = static_cast<float>(m_Resolution);
    const float cellRadius = resolution * radius;
    const float reach = cellRadius * reachMultiplier;

    // Half the world size moves the origin from the object's centre to the first vertex: in a grid
    // of size 1 at the world's origin, with 10 cells per unit, the point 0 becomes 5.
    Search search{(center - (GetTransform().Position() - m_WorldSize / 2.0f)) * resolution,
                  cellRadius * cellRadius};
    for (int axis = 0; axis < 3; ++axis) {
        search.first[axis] = std::max(FloorToInt(search.center[axis] - reach), 0);
        // The ceiling is an exclusive end, hence the - 1: centre 5 and reach 2.4 give 2 to 7. A
        // sphere wholly below the axis gives -1, so the loop visits nothing.
        search.last[axis] = Clamp(CeilToInt(search.center[axis] + reach), 0, m_MapDimensions[axis]) - 1;
    }
    return search;
}

bool MarchingCubesGrid::AlterGrid(Vector3 center, float radius, NewValueGetter rule) {
    const Search search = SearchAround(center, radius, RADIUS_SEARCH_MULTIPLIER);
    ForEachInBox(search.first, search.last, [&](Vector3Int vertex) {
        float& density = m_VertexMap[IndexOf(vertex)];
        // The rule runs on the whole box, corners included. Vertices just beyond the rim get
        // values a little past the surface value, which `InterpolateVertex` needs to place the cut
        // between two vertices.
        density = rule(search.SquaredDistanceTo(vertex) / search.squaredRadius, density, DEFAULT_VALUE);
    });
    MarkDirty(search.first, search.last);
    return true;
}

}  // namespace Orvane::Programming::MarchingCubes
