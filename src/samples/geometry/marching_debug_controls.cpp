/*
 * Lets the mouse edit two kinds of grid by casting a ray from the camera to a solid surface and
 * digging or filling where it hits. For cubes, each frame zooms, then either orbits or sculpts,
 * then places the camera anew from yaw, pitch and distance. For squares there is only digging,
 * with a circle or a rectangle, and the camera stays put.
 */
#include "samples/geometry/marching_debug_controls.h"

#include <algorithm>
#include <optional>

#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/debug.h"

namespace Orvane::Demos {
namespace {

constexpr float REACH = 20.0f;
constexpr float LINE_SECONDS = 0.5f;
// One notch takes the default distance of 5 to 4.8.
constexpr float ZOOM_PER_NOTCH = 0.2f;
// A drag of 100 pixels turns the camera by 30 degrees.
constexpr float DEGREES_PER_PIXEL = 0.3f;
// Just short of 90, so that the camera never looks straight up or down.
constexpr float STEEPEST_PITCH = 89.9f;

/// Where the mouse points at something solid. The ray shows as a debug line, red for a miss.
std::optional<Vector3> PointUnderMouse() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, REACH);
    // A miss draws the line at its full reach.
    Debug::DrawLine(ray.origin, hit ? hit->point : ray.PointAt(REACH), hit ? Colors::GREEN : Colors::RED,
                    LINE_SECONDS);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void MarchingCubesDebugControls::Reflect(Type<MarchingCubesDebugControls>& type) {
    type.Field("m_Grid", &MarchingCubesDebugControls::m_Grid);
    type.Field("m_Radius", &MarchingCubesDebugControls::m_Radius);
    type.Field("m_SphericalCoordinates", &MarchingCubesDebugControls::m_SphericalCoordinates);
}

void MarchingCubesDebugControls::Awake() {
    m_CameraTransform = Camera::Main()->GetTransform();
    // This holds only until the first Update, where PlaceCamera sets both position and rotation.
    m_CameraTransform->SetForward(GridCenter() - m_CameraTransform->Position());
}

void MarchingCubesDebugControls::Update() {
    Zoom();
    if (Input::IsKeyHeld(Key::LeftAlt)) {
        Orbit();
    } else {
        Sculpt();
    }
    // Stored after Orbit has used the old value, or the drag would measure zero. It is kept up to
    // date while sculpting too, so an orbit does not begin with a jump.
    m_PreviousMousePosition = Input::MousePosition();
    PlaceCamera();
}

void MarchingCubesDebugControls::Zoom() {
    const Vector3 size = m_Grid->WorldSize();
    float& distance = m_SphericalCoordinates.z;
    // The limit is twice the grid's longest side: a grid of 1 by 2 by 3 lets the camera back off
    // to 6.
    distance = Clamp(distance - ZOOM_PER_NOTCH * Input::MouseScroll(), 0.0f,
                     2.0f * std::max({size.x, size.y, size.z}));
}

void MarchingCubesDebugControls::Orbit() {
    // The frame of the press itself is skipped, so movement from before the press does not turn
    // the camera.
    if (!Input::IsMouseHeld(Input::LEFT_BUTTON) || Input::WasMousePressed(Input::LEFT_BUTTON)) return;
    const Vector2 turn = (Input::MousePosition() - m_PreviousMousePosition) * DEGREES_PER_PIXEL;
    m_SphericalCoordinates.x += turn.x;
    // The pitch goes against the mouse's y: a change of +10 pixels lowers it by 3 degrees. The yaw
    // has no limit.
    m_SphericalCoordinates.y = Clamp(m_SphericalCoordinates.y - turn.y, -STEEPEST_PITCH, STEEPEST_PITCH);
}

void MarchingCubesDebugControls::Sculpt() {
    if (Input::IsMouseHeld(Input::LEFT_BUTTON)) {
        if (const std::optional<Vector3> point = PointUnderMouse()) m_Grid->Dig(*point, m_Radius);
    }
    if (Input::IsMouseHeld(Input::RIGHT_BUTTON)) {
        if (const std::optional<Vector3> point = PointUnderMouse()) m_Grid->Fill(*point, m_Radius);
    }
    // This needs no hit, so it can put material back when there is no surface left to point at.
    if (Input::IsMouseHeld(Input::MIDDLE_BUTTON)) m_Grid->Fill({}, m_Radius);
    // Called once after all the edits of the frame, even if no button is held.
    m_Grid->UpdateGrid();
}

void MarchingCubesDebugControls::PlaceCamera() {
    // The rotation takes pitch first and yaw second, the reverse of their order in the field.
    const Quaternion view = Euler({m_SphericalCoordinates.y, m_SphericalCoordinates.x, 0.0f});
    // Stepping back from the centre along the view direction keeps the centre in the middle of the
    // view. At distance 0 the camera sits on it.
    m_CameraTransform->SetPosition(GridCenter() - view * Axis::FORWARD * m_SphericalCoordinates.z);
    m_CameraTransform->SetRotation(view);
}

Vector3 MarchingCubesDebugControls::GridCenter() const {
    const Vector3 center = m_Grid->GetCenter();
    // A centre that is not finite would otherwise spread into the camera's position.
    return IsFinite(center) ? center : Vector3();
}

void MarchingSquaresDebugControls::Reflect(Type<MarchingSquaresDebugControls>& type) {
    using Self = MarchingSquaresDebugControls;
    type.Field("m_Grid", &Self::m_Grid);
    type.Field("m_DigMethod", &Self::m_DigMethod);
    type.Field("m_CircleRadius", &Self::m_CircleRadius);
    type.Field("m_RectangleSize", &Self::m_RectangleSize);
    type.Field("m_RectangleRotation", &Self::m_RectangleRotation);
    type.Method("DigRectangles", &Self::DigRectangles);
}

void MarchingSquaresDebugControls::Update() {
    if (!Input::IsMouseHeld(Input::LEFT_BUTTON)) return;
    const std::optional<Vector3> point = PointUnderMouse();
    if (!point) return;
    if (m_DigMethod == DigMethod::Circle) {
        m_Grid->Dig(*point, m_CircleRadius);
    } else {
        m_Grid->Dig(*point, m_RectangleSize, m_RectangleRotation);
    }
    // Reached only after a dig: a released button or a missed ray returns earlier.
    m_Grid->UpdateGrid();
}

}  // namespace Orvane::Demos
