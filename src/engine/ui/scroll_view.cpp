/*
 * Scrolls by moving the content's transform, from which the offset is worked out afresh at each
 * call. A drag fixes a grip when it begins and places the content by it at each move. `LateUpdate`
 * measures the speed meanwhile; once the finger lets go, it uses that speed to coast and a spring
 * to undo any overpull.
 */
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

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

void ScrollView::Reflect(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.State("offset", &ScrollView::Offset, &ScrollView::SetOffset);
}

float ScrollView::Offset() const {
    return content->LocalPosition().y + content->LocalRect().Max().y - Viewport().LocalRect().Max().y;
}

// Moves by the difference and does not clamp, so that dragging and springing can go past the ends.
void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0.0f, offset - Offset()));
}

float ScrollView::MaxOffset() const {
    return std::max(content->Size().y - Viewport().Size().y, 0.0f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    lastOffset = Offset();
    const float inside = Clamped(lastOffset);
    // Undoes the overpull, so that content caught while springing back does not jump. At an offset
    // of -35 the finger counts as -100, which `OnDrag` turns back into -35.
    grip = inside + (lastOffset - inside) / OVERPULL - FingerOffset(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const float wanted = grip + FingerOffset(event.position);
    SetOffset(Lerp(Clamped(wanted), wanted, OVERPULL));
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = 0.0f;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0.0f) return;
    const float offset = Offset();
    if (isDragging) {
        // Blends out the jitter of single frames. After 0.02 seconds the old speed still weighs
        // exp(-0.5), about 0.61.
        velocity =
            Lerp((offset - std::exchange(lastOffset, offset)) / seconds, velocity, Decay(SPEED_SMOOTHING));
        return;
    }

    // Negative above the top, positive past the far end, zero between.
    const float excess = offset - Clamped(offset);
    if (std::abs(velocity) < REST_SPEED && std::abs(excess) < REST_DISTANCE) return;
    velocity *= Decay(excess == 0.0f ? FRICTION : BRAKING);
    // The spring leaves the share `Decay(SPRING)` of the excess, so its pull does not depend on
    // the frame rate.
    SetOffset(offset + velocity * seconds - excess * (1.0f - Decay(SPRING)));
}

RectTransform& ScrollView::Viewport() const {
    return content->Parent()->GetRect();
}

float ScrollView::Clamped(float offset) const {
    return Clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::FingerOffset(Vector2 position) const {
    return Viewport().InverseTransformPoint({position, 0.0f}).y;
}

}  // namespace Engine
