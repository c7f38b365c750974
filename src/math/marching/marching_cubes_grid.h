#pragma once

#include "math/marching/density_grid.h"

namespace Orvane::Programming::MarchingCubes {

/// A box of matter that spheres dig out or fill in. Edits show at the next `UpdateGrid`. They take the
/// object's position into account, but not its rotation or scale.
class MarchingCubesGrid : public DensityGrid {
public:
    enum class GridMode { Full, Empty };
    /// Flags for the faces of the grid that a chunk touches; M marks the low end of an axis.
    enum BorderCase { MX = 1, X = 2, MY = 4, Y = 8, MZ = 16, Z = 32 };

    /// How far around a sphere an edit reaches, so that the surface has a slope to be placed on.
    static constexpr float RADIUS_SEARCH_MULTIPLIER = 1.2f;

    static void Reflect(Type<MarchingCubesGrid>& type);

    Vector3 WorldSize() const { return m_WorldSize; }
    ShadowCastingMode Shadows() const { return m_Shadows; }
    Vector3Int MapDimensions() const { return m_MapDimensions; }

    /// Builds the grid from its settings. Throws `std::invalid_argument` for one that is 0 or less.
    void Initialize();
    /// Undoes every edit, and rebuilds.
    void Reset();
    /// Swaps matter and void. It shows only in chunks that are rebuilt afterwards.
    void Reverse();

    /// The density; an empty one for an index outside the grid.
    float GetVertex(int x, int y, int z) const {
        return Contains({x, y, z}) ? m_VertexMap[IndexOf({x, y, z})] : GetOutsideValue();
    }
    using DensityGrid::GetVertexValue;
    float GetVertexValue(int x, int y, int z) const { return GetVertexValue(GetVertex(x, y, z)); }

    // Spheres are in world units. The edits always give true.
    bool Dig(Vector3 center, float radius);
    bool Fill(Vector3 center, float radius);
    /// The number of solid vertices inside it.
    float GetValueInsideSphere(Vector3 center, float radius) const;
    /// The same as a share of all the grid's vertices.
    float GetNormalizedValueInsideSphere(Vector3 center, float radius) const;

    bool m_AutoInitialize = false;
    GridMode m_GridMode = GridMode::Full;
    Vector3 m_WorldSize{1.0f};
    ShadowCastingMode m_Shadows = ShadowCastingMode::On;

private:
    using NewValueGetter = float (*)(float potentialNewValue, float oldValue, float refValue);

    /// A sphere in cells, and the corners of the box of vertices to visit for it.
    struct Search {
        float SquaredDistanceTo(Vector3Int vertex) const;

        Vector3 center;
        float squaredRadius;
        Vector3Int first, last;
    };

    void Awake() override;
    GridChunk& InstantiateChunk(SceneObject& object, Vector3Int offset, Vector3Int size) override;

    int ComputeBorderCase(Vector3Int offset, Vector3Int size) const;
    float GetDefaultValue() const;
    float GetOutsideValue() const;
    Search SearchAround(Vector3 center, float radius, float reachMultiplier) const;
    bool AlterGrid(Vector3 center, float radius, NewValueGetter rule);

    bool shrunk = false;  ///< Whether the object has made room for its rounded borders.
};

}  // namespace Orvane::Programming::MarchingCubes
