/*
 * Turns the moves of one finger into line objects under this component. The hub reports a press,
 * which claims the finger and creates a line from the template; moves of that finger then add
 * points, and its release frees the component for the next one. `m_FingerPositions` and the
 * renderer's positions grow together, and the edge collider is fed from the former. Positions
 * arrive in screen pixels and are tested against the optional region before they are turned into
 * world points.
 */
#include "input/draw_line.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "foundation/extensions/transform_extensions.h"
#include "input/hub/control_manager.h"

namespace Orvane::DrawLine {
namespace {

using Controls::ControlManager;

constexpr float MIN_STEP = 0.1f;  ///< World units between two points.

/// Where the line of sight through a screen position meets the rectangle's plane, in the rectangle's space.
Vector2 PointOn(const RectTransform& rect, Vector2 position) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    // Outside a world-space canvas the screen position itself is taken as the world point, so no
    // camera is needed.
    if (!canvas || !canvas->IsWorldSpace()) return rect.InverseTransformPoint({position, 0.0f});
    const Ray sight = Camera::Main()->ScreenPointToRay(position);
    const Vector3 near = rect.InverseTransformPoint(sight.origin);
    const Vector3 far = rect.InverseTransformPoint(sight.PointAt(1.0f));
    // In the rectangle's space its plane is z = 0, and this finds where the sight crosses it. With
    // near.z = -10 and far.z = -9 the factor is -10 / -1 = 10, ten steps along the ray. The plane
    // can lie beyond the second point like this, which is why the interpolation must not be
    // clamped.
    return LerpUnclamped(near, far, near.z / (near.z - far.z));
}

}  // namespace

void DrawLine::Reflect(Type<DrawLine>& type) {
    type.Field("m_Use2DCollider", &DrawLine::m_Use2DCollider);
    type.Field("m_EraseOnNewDraw", &DrawLine::m_EraseOnNewDraw);
    type.Field("m_EraseOnRelease", &DrawLine::m_EraseOnRelease);
    type.Field("m_StandaloneControls", &DrawLine::m_StandaloneControls);
    type.Field("m_ScreenRegion", &DrawLine::m_ScreenRegion);
    type.Field("m_LineTemplate", &DrawLine::m_LineTemplate);
    type.Field("m_Material", &DrawLine::m_Material);
    type.Field("m_Camera", &DrawLine::m_Camera);
    type.State("m_CurrentLine", &DrawLine::GetCurrentLine);
    type.State("m_FingerPositions", &DrawLine::m_FingerPositions);
    type.Method("StartControls", &DrawLine::StartControls);
    type.Method("StopControls", &DrawLine::StopControls);
    type.Method("Clear", &DrawLine::Clear);
    type.Method("SetMaterial", &DrawLine::SetMaterial);
}

void DrawLine::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void DrawLine::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

void DrawLine::Clear() {
    TransformExtensions::ClearChildren(GetTransform());
}

void DrawLine::NotifyInputPressed(int inputId, Vector2 position, float) {
    // A second finger is ignored while one is drawing, and a press outside the region claims
    // nothing.
    if (m_InputID != NO_INPUT || !IsAllowed(position)) return;
    m_InputID = inputId;
    // Erasing has to come first, since the new line becomes a child too and would be cleared with
    // the old ones.
    if (m_EraseOnNewDraw) Clear();
    CreateLine(WorldPoint(position));
}

void DrawLine::NotifyInputMoved(int inputId, Vector2 position, Vector2, float) {
    // Moves outside the region add no points but do not end the line. When the finger comes back,
    // the next point is joined straight to the last one.
    if (inputId != m_InputID || !m_LineRenderer || !IsAllowed(position)) return;
    const Vector2 point = WorldPoint(position);
    // Measured from the last stored point, not from the last move, so slow movement adds up until
    // it passes the step.
    if (glm::distance(point, m_FingerPositions.back()) > MIN_STEP) AddPoint(point);
}

void DrawLine::NotifyInputReleased(int inputId, Vector2, float) {
    if (inputId != m_InputID) return;
    m_InputID = NO_INPUT;
    if (m_EraseOnRelease) Clear();
}

void DrawLine::Start() {
    if (m_StandaloneControls) StartControls();
}

void DrawLine::Update() {
    if (m_StandaloneControls) ControlManager::Instance().ManualUpdate();
}

bool DrawLine::IsAllowed(Vector2 position) const {
    return !m_ScreenRegion || m_ScreenRegion->LocalRect().Contains(PointOn(*m_ScreenRegion, position));
}

Vector2 DrawLine::WorldPoint(Vector2 position) const {
    return (m_Camera ? m_Camera : Camera::Main())->ScreenToWorldPoint({position, 0.0f});
}

void DrawLine::CreateLine(Vector2 point) {
    m_CurrentLine = Instantiate(m_LineTemplate, Vector3(), Quaternion(), GetTransform());
    m_LineRenderer = m_CurrentLine->GetComponent<LineRenderer>();
    m_EdgeCollider = m_CurrentLine->GetComponent<EdgeCollider2D>();
    // Without a material of its own the line keeps the template's.
    if (m_Material) m_LineRenderer->SetSharedMaterial(m_Material);
    m_FingerPositions = {point};
    m_LineRenderer->positions = {Vector3(point, 0.0f)};
    // The first point is entered a second time, so a new line has two points, the least that makes
    // a segment, and the collider is set up from the start.
    AddPoint(point);
}

void DrawLine::AddPoint(Vector2 point) {
    m_FingerPositions.push_back(point);
    m_LineRenderer->positions.emplace_back(point, 0.0f);
    if (m_Use2DCollider && m_EdgeCollider) m_EdgeCollider->SetPoints(m_FingerPositions);
}

}  // namespace Orvane::DrawLine
