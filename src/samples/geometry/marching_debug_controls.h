#pragma once

#include "foundation/orvane.h"
#include "math/marching/marching_cubes_grid.h"
#include "math/marching/marching_squares_grid.h"

namespace Orvane::Demos {

/// Sculpts a grid with the mouse: the left button digs, the right one fills, and the middle one fills at the
/// origin. The wheel zooms, and a drag with the left Alt key held orbits the camera.
class MarchingCubesDebugControls : public Component {
public:
    static void Reflect(Type<MarchingCubesDebugControls>& type);

    Ref<Programming::MarchingCubes::MarchingCubesGrid> m_Grid;
    float m_Radius = 0.05f;
    Vector3 m_SphericalCoordinates{0.0f, 0.0f, 5.0f};  ///< The camera's yaw, pitch and distance.

private:
    void Awake() override;
    void Update() override;

    void Zoom();
    void Orbit();
    void Sculpt();
    void PlaceCamera();
    /// The origin when nothing is left of the grid.
    Vector3 GridCenter() const;

    Ref<Transform> m_CameraTransform;
    Vector2 m_PreviousMousePosition;
};

/// Digs a flat grid under the left mouse button.
class MarchingSquaresDebugControls : public Component {
public:
    enum class DigMethod { Circle, Rectangle };

    static void Reflect(Type<MarchingSquaresDebugControls>& type);

    /// For a check box.
    void DigRectangles(bool on) { m_DigMethod = on ? DigMethod::Rectangle : DigMethod::Circle; }

    Ref<Programming::MarchingSquares::MarchingSquaresGrid> m_Grid;
    DigMethod m_DigMethod = DigMethod::Circle;
    float m_CircleRadius = 0.05f;
    Vector2 m_RectangleSize{0.05f};
    float m_RectangleRotation = 0.0f;  ///< Degrees.

private:
    void Update() override;
};

}  // namespace Orvane::Demos
