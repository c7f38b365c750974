#pragma once

#include "math/marching/marching_squares_component.h"

namespace Orvane::Programming::MarchingSquares {

/// Extrudes a grid into a slab. It only holds the settings: the chunks build the walls.
class MarchingSquaresDepth : public MarchingSquaresComponent {
public:
    static void Reflect(Type<MarchingSquaresDepth>& type);

    Vector3 DepthVector() const { return m_DepthVector; }
    bool BackFaces() const { return m_BackFaces; }
    const std::shared_ptr<Material>& DepthMaterial() const { return m_DepthMaterial; }

    void Initialize() override {}
    void UpdateGrid() override {}
    std::string GetDebugString(int, int) const override { return {}; }

    Vector3 m_DepthVector = Axis::FORWARD;  ///< From the front to the back.
    bool m_BackFaces = false;
    std::shared_ptr<Material> m_DepthMaterial;  ///< Of the walls.
};

}  // namespace Orvane::Programming::MarchingSquares
