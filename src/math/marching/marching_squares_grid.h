#pragma once

#include "math/marching/density_grid.h"

namespace Orvane::Programming::MarchingSquares {

class MarchingSquaresComponent;

/// A sheet of matter in its object's xy plane that disks and rectangles dig out. Digs show at the next
/// `UpdateGrid`. They take the object's position and rotation into account, but not its scale.
class MarchingSquaresGrid : public DensityGrid {
public:
    static void Reflect(Type<MarchingSquaresGrid>& type);

    Vector2 WorldSize() const { return m_WorldSize; }
    ShadowCastingMode CastShadows() const { return m_CastShadows; }
    bool AddCollider() const { return m_AddCollider; }
    Vector2Int MapDimensions() const { return Vector2Int(m_MapDimensions); }
    /// The sum of the densities after a reset, less what was dug since.
    float TotalValue() const { return m_TotalValue; }

    /// Builds the grid from its settings and the add-ons on its object; it runs by itself at creation.
    /// Throws `std::invalid_argument` for a setting that is 0 or less.
    void Initialize();
    /// Undoes every dig, and rebuilds.
    void Reset();
    /// Lets the add-ons update first.
    void UpdateGrid() override;

    // An index outside the grid throws `std::out_of_range`.
    int VertexIndex(int x, int y) const;
    float GetVertex(int x, int y) const { return m_VertexMap[VertexIndex(x, y)]; }
    void SetVertex(int x, int y, float value);
    using DensityGrid::GetVertexValue;
    float GetVertexValue(int x, int y) const { return GetVertexValue(GetVertex(x, y)); }

    // Shapes are in world units. A dig gives the change of `TotalValue`, which is never positive.
    float Dig(Vector3 center, float radius);
    /// A rectangle, turned clockwise by `angle` degrees.
    float Dig(Vector3 center, Vector2 worldSize, float angle);
    /// The sum of what the densities inside the disk have above `threshold`.
    float GetMatterInsideDisk(Vector3 center, float radius, float threshold = 0.7f) const;

    Vector2 m_WorldSize{1.0f};
    ShadowCastingMode m_CastShadows = ShadowCastingMode::On;
    bool m_AddCollider = true;

private:
    using VertexVisitor = FunctionRef<void(Vector2Int vertex, float density)>;

    void Awake() override { Initialize(); }
    GridChunk& InstantiateChunk(SceneObject& object, Vector3Int offset, Vector3Int size) override;

    float InitialDensity(Vector2Int vertex) const;
    /// From the world to cells from the first vertex.
    Vector2 ToCells(Vector3 point) const;
    /// The first and last index on an axis that lie within `reach` of `center`.
    std::pair<int, int> Span(int axis, float center, float reach) const;
    /// Visits the vertices around a disk with its density there: 0 at the centre, 1 on the rim.
    void SearchDisk(Vector3 center, float radius, VertexVisitor visit) const;
    /// Runs `search`, lowering each vertex that it visits to the density given, and returns the change.
    float Lower(FunctionRef<void(VertexVisitor)> search);

    std::vector<Ref<MarchingSquaresComponent>> m_Components;
    float m_TotalValue = 0.0f;
};

}  // namespace Orvane::Programming::MarchingSquares
