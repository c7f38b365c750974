/*
 * Lifts an image above its new siblings, holds it there enlarged for half a second, then moves it
 * to its destination and destroys it. Update stays idle until the routine started by Set fills in
 * the target, and that is what keeps the image still at first.
 */
#include "game/screens/widgets/hover_image.h"

#include "game/screens/interface_manager.h"

namespace Tollan {
namespace {

constexpr float HOVER_SCALE = 1.5f;
constexpr float HOVER_SECONDS = 0.5f;
constexpr float DRIFT_RATE = 0.5f;
constexpr float ARRIVAL_DISTANCE = 0.1f;

}  // namespace

void HoverImage::Reflect(Type<HoverImage>& type) {
    type.Field("self", &HoverImage::self);
    type.State("target", &HoverImage::target);
    type.Method("Set", &HoverImage::Set);
}

void HoverImage::Set(const Ref<RectTransform>& destination) {
    self->SetParent(InterfaceManager::instance->GetTransform());
    self->SetAsLastSibling();
    self->SetLocalScale(Vector3(HOVER_SCALE));
    StartRoutine(SetOffSoon(destination));
}

void HoverImage::Update() {
    if (!target) return;
    const float distance = glm::distance(self->Position(), target->Position());
    // Covers a share of the remaining gap, so the image slows down as it nears: a frame of 0.02
    // seconds closes one hundredth of it.
    self->SetPosition(Lerp(self->Position(), target->Position(), Time::Delta() * DRIFT_RATE));
    if (distance < ARRIVAL_DISTANCE) GetObject().Destroy();
}

Routine HoverImage::SetOffSoon(Ref<RectTransform> destination) {
    co_await Seconds(HOVER_SECONDS);
    target = destination;
}

}  // namespace Tollan
