/*
 * Keeps a flat lattice of densities that disks and turned rectangles dig out, along with a running
 * total of the matter left. Both `Dig` overloads describe their shape as a visitor that offers a
 * density for each nearby vertex, and `Lower` applies those that are below the present one, marks
 * the chunks through `SetVertex` and adds up the change. `ToCells` and `Span` bring world shapes
 * into clamped index ranges. `Initialize` builds the lattice, then the add-ons, then the
 * densities, and each step relies on the one before.
 */
#include "math/marching/marching_squares_grid.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/extensions/vector_extensions.h"
#include "math/marching/marching_squares_component.h"
#include "math/marching/marching_squares_grid_chunk.h"

namespace Orvane::Programming::MarchingSquares {
namespace {

/// How far around a shape a dig reaches, so that the outline has a slope to be placed on.
constexpr float SEARCH_MULTIPLIER = 2.0f;

}  // namespace

void MarchingSquaresGrid::Reflect(Type<MarchingSquaresGrid>& type) {
    type.Base<DensityGrid>();
    type.Field("m_WorldSize", &MarchingSquaresGrid::m_WorldSize);
    type.Field("m_CastShadows", &MarchingSquaresGrid::m_CastShadows);
    type.Field("m_AddCollider", &MarchingSquaresGrid::m_AddCollider);
    type.State("m_MapDimensions", &MarchingSquaresGrid::MapDimensions);
    type.State("m_TotalValue", &MarchingSquaresGrid::TotalValue);
    type.Method("Initialize", &MarchingSquaresGrid::Initialize);
    type.Method("Reset", &MarchingSquaresGrid::Reset);
    // `Dig` is overloaded, so a lambda picks the disk version; the plus sign turns it into a plain
    // function pointer.
    type.Method(
        "Dig",
        +[](MarchingSquaresGrid& self, Vector3 center, float radius) { return self.Dig(center, radius); });
}

void MarchingSquaresGrid::Initialize() {
    BuildLattice({VertexCount(m_WorldSize.x), VertexCount(m_WorldSize.y), 1});
    m_Components = GetObject().GetComponents<MarchingSquaresComponent>();
    // The add-ons copy the map dimensions here, so the lattice must exist already. `Reset` comes
    // last because it runs their `UpdateGrid`.
    for (const auto& addOn : m_Components) addOn->_Initialize(*this);
    Reset();
}

GridChunk& MarchingSquaresGrid::InstantiateChunk(SceneObject& object, Vector3Int offset, Vector3Int size) {
    auto& chunk = object.AddComponent<MarchingSquaresGridChunk>();
    chunk.Initialize(Vector2Int(offset), Vector2Int(size), ResolutionStep(), *this);
    return chunk;
}

void MarchingSquaresGrid::Reset() {
    m_TotalValue = 0.0f;
    ForEachInBox(Vector3Int(0), m_MapDimensions - 1, [&](Vector3Int vertex) {
        const float density = InitialDensity(Vector2Int(vertex));
        // Writes past `SetVertex`, since `RefreshAllChunks` marks everything afterwards anyway.
        m_VertexMap[IndexOf(vertex)] = density;
        m_TotalValue += density;
    });
    RefreshAllChunks();
    UpdateGrid();
}

void MarchingSquaresGrid::UpdateGrid() {
    // The loop runs over a copy, so an add-on may cause `m_Components` to be replaced without
    // breaking the iteration. An empty reference is skipped.
    for (const auto& addOn : std::vector(m_Components)) {
        if (addOn) addOn->UpdateGrid();
    }
    DensityGrid::UpdateGrid();
}

int MarchingSquaresGrid::VertexIndex(int x, int y) const {
    if (!Contains({x, y, 0})) throw std::out_of_range(fmt::format("The grid has no vertex ({}, {})", x, y));
    return IndexOf({x, y, 0});
}

// `m_TotalValue` is left as it is; `Lower` accounts for the change itself.
void MarchingSquaresGrid::SetVertex(int x, int y, float value) {
    m_VertexMap[VertexIndex(x, y)] = value;
    MarkDirty({x, y, 0}, {x, y, 0});
}

float MarchingSquaresGrid::Dig(Vector3 center, float radius) {
    return Lower([&](VertexVisitor visit) { SearchDisk(center, radius, visit); });
}

// The reach counts from the middle. For 10 by 1 cells turned by 90 degrees, twice the size gives
// (20, 2) and the turned extent (1, 10), so (20, 10) is searched; the upright box alone would miss
// the ends.
float MarchingSquaresGrid::Dig(Vector3 center, Vector2 worldSize, float angle) {
    const Vector2 middle = ToCells(center);
    const Vector2 size = worldSize * static_cast<float>(m_Resolution);
    const Vector2 xAxis = VectorExtensions::Rotate({1.0f, 0.0f}, angle);
    const Vector2 yAxis = VectorExtensions::Rotate({0.0f, 1.0f}, angle);
    // A long rectangle that is turned sticks out of the box around the upright one.
    const Vector2 reach =
        glm::max(size * SEARCH_MULTIPLIER, glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);

    return Lower([&](VertexVisitor visit) {
        const auto [left, right] = Span(0, middle.x, reach.x);
        const auto [bottom, top] = Span(1, middle.y, reach.y);
        ForEachInBox({left, bottom, 0}, {right, top, 0}, [&](Vector3Int vertex) {
            const Vector2 offset = Vector2(vertex) - middle;
            // Turning the offset brings it into the rectangle's own frame, where half the size can
            // be subtracted on each axis. With a half side of 2 cells, an offset of 1 gives 0
            // after the clamp, 2.5 gives 0.5 and becomes empty, and 3.5 gives 1.5 and stays solid.
            const Vector2 outside = glm::abs(xAxis * offset.x + yAxis * offset.y) - size / 2.0f;
            visit(Vector2Int(vertex), std::max({outside.x, outside.y, 0.0f}));
        });
    });
}

float MarchingSquaresGrid::GetMatterInsideDisk(Vector3 center, float radius, float threshold) const {
    float matter = 0.0f;
    SearchDisk(center, radius, [&](Vector2Int vertex, float diskDensity) {
        // The search goes out to twice the radius, so vertices beyond the rim are dropped here.
        // With a threshold of 0.7, a density of 2 adds 1.3, and one of 0.5 adds 0 instead of
        // taking matter away.
        if (diskDensity <= SURFACE_VALUE) matter += std::max(GetVertex(vertex.x, vertex.y) - threshold, 0.0f);
    });
    return matter;
}

float MarchingSquaresGrid::InitialDensity(Vector2Int vertex) const {
    const float radius = m_RoundedRectangleRadius;
    const Vector2 fromCenter = Vector2(vertex) / static_cast<float>(m_Resolution) - m_WorldSize / 2.0f;
    // Measured from the centre of the corner's arc; both parts are positive only in the square
    // that the arc rounds off.
    const Vector2 intoCorner = glm::abs(fromCenter) - (m_WorldSize / 2.0f - radius);
    if (radius <= 0.0f || intoCorner.x <= 0.0f || intoCorner.y <= 0.0f) return DEFAULT_VALUE;
    // On the arc the ratio is 1, the surface value. With radius 1, the very corner lies at (1, 1)
    // and gets 1 / 2, which is empty; the cap holds down the large ratios near the arc's centre.
    return std::min(radius * radius / glm::dot(intoCorner, intoCorner), DEFAULT_VALUE);
}

Vector2 MarchingSquaresGrid::ToCells(Vector3 point) const {
    // Undoes the object's rotation. Dropping z afterwards projects a point beside the sheet onto
    // it.
    const Vector3 local = glm::inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    return (Vector2(local) + m_WorldSize / 2.0f) * static_cast<float>(m_Resolution);
}

std::pair<int, int> MarchingSquaresGrid::Span(int axis, float center, float reach) const {
    // Rounds inwards, so both ends lie within reach: centre 5 and reach 2.4 give 3 to 7. A shape
    // off the grid gives a first index above the last, and the loops then do nothing.
    return {std::max(CeilToInt(center - reach), 0),
            std::min(FloorToInt(center + reach), m_MapDimensions[axis] - 1)};
}

void MarchingSquaresGrid::SearchDisk(Vector3 center, float radius, VertexVisitor visit) const {
    const Vector2 middle = ToCells(center);
    const float cellRadius = radius * static_cast<float>(m_Resolution);
    const float reach = cellRadius * SEARCH_MULTIPLIER;

    const auto [bottom, top] = Span(1, middle.y, reach);
    for (int y = bottom; y <= top; ++y) {
        const float dy = static_cast<float>(y) - middle.y;
        // Half the width of the disk's row, by Pythagoras. The maximum keeps a rounding error in
        // the outermost rows from putting a negative number under the root.
        const auto [left, right] = Span(0, middle.x, std::sqrt(std::max(reach * reach - dy * dy, 0.0f)));
        for (int x = left; x <= right; ++x) {
            const float dx = static_cast<float>(x) - middle.x;
            visit({x, y}, (dy * dy + dx * dx) / (cellRadius * cellRadius));
        }
    }
}

float MarchingSquaresGrid::Lower(FunctionRef<void(VertexVisitor)> search) {
    float change = 0.0f;
    search([&](Vector2Int vertex, float density) {
        const float old = GetVertex(vertex.x, vertex.y);
        // Only a lower density is written, so repeating the same dig changes nothing and returns
        // 0. Going from 2 to 0.5 adds -1.5 to the change.
        if (density < old) {
            SetVertex(vertex.x, vertex.y, density);
            change += density - old;
        }
    });
    m_TotalValue += change;
    return change;
}

}  // namespace Orvane::Programming::MarchingSquares
