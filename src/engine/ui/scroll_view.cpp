#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

/// Past an end, the content follows the finger by this share.
constexpr float OVERPULL = 0.35f;
constexpr float REST_SPEED = 5.0f;
constexpr float REST_DISTANCE = 0.1f;

// Rates of exponential decay, a second.
constexpr float FRICTION = 2.5f;
constexpr float BRAKING = 30.0f;
constexpr float SPRING = 14.0f;
constexpr float SPEED_SMOOTHING = 25.0f;

/// Turns a movement of the content into a change of offset, and back.
const Vector2 FLIP{-1.0f, 1.0f};

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

void ScrollView::Reflect(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.State("offset", &ScrollView::Offset, &ScrollView::SetOffset);
}

Vector2 ScrollView::Offset() const {
    const auto topLeft = [](const Rect& area) { return Vector2(area.x, area.Max().y); };
    const Vector2 corner = Vector2(content->LocalPosition()) + topLeft(content->LocalRect());
    return (corner - topLeft(Viewport().LocalRect())) * FLIP;
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 movement = (offset - Offset()) * FLIP * Vector2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + movement);
}

Vector2 ScrollView::MaxOffset() const {
    return glm::max(content->Size() - Viewport().Size(), 0.0f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    lastOffset = Offset();
    const Vector2 inside = Clamped(lastOffset);
    grip = inside + (lastOffset - inside) / OVERPULL - FingerOffset(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const Vector2 wanted = grip + FingerOffset(event.position);
    SetOffset(Lerp(Clamped(wanted), wanted, OVERPULL));
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0.0f) return;
    const Vector2 offset = Offset();
    if (isDragging) {
        velocity =
            Lerp((offset - std::exchange(lastOffset, offset)) / seconds, velocity, Decay(SPEED_SMOOTHING));
        return;
    }

    const Vector2 excess = (offset - Clamped(offset)) * Vector2(horizontal, vertical);
    if (glm::length(velocity) < REST_SPEED && glm::length(excess) < REST_DISTANCE) return;
    for (const int axis : {0, 1}) velocity[axis] *= Decay(excess[axis] == 0.0f ? FRICTION : BRAKING);
    SetOffset(offset + velocity * seconds - excess * (1.0f - Decay(SPRING)));
}

RectTransform& ScrollView::Viewport() const {
    return content->Parent()->GetRect();
}

Vector2 ScrollView::Clamped(Vector2 offset) const {
    return glm::clamp(offset, Vector2(), MaxOffset());
}

Vector2 ScrollView::FingerOffset(Vector2 position) const {
    return Vector2(Viewport().InverseTransformPoint({position, 0.0f})) * FLIP;
}

}  // namespace Engine
