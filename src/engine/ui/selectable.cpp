/*
 * Gives controls their shared behaviour: whether they take input, how the face looks when switched
 * off, and how it sinks under a press. A press that is accepted sinks the face and selects the
 * object; release or disabling raises it again. `sunkBy` holds the distance moved while the face
 * is down and is empty otherwise.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/shadow.h"

namespace Engine {
namespace {

/// The share of its lip that a pressed face covers.
constexpr float SINK_DEPTH = 0.8f;

}  // namespace

void Selectable::Reflect(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    type.Field("face", &Selectable::face);
    type.Field("disabledColor", &Selectable::disabledColor);
    type.Field("sinks", &Selectable::sinks);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // An inactive control catches up in `OnEnable`.
    if (IsActiveAndEnabled()) ShowAvailability();
}

bool Selectable::AcceptsInput() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object and climbs to the root; one locked group on the way is
    // enough. Disabled groups do not count.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->Select(GetObject());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    if (sinks) Sink();
    Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Does not ask `AcceptsInput`, so a control switched off while pressed still comes back up.
    Rise();
}

void Selectable::OnEnable() {
    ShowAvailability();
}

void Selectable::OnDisable() {
    Rise();
}

void Selectable::ShowAvailability() {
    if (face) face->disabledColor = interactable ? std::nullopt : disabledColor;
}

void Selectable::Sink() {
    const Ref<Shadow> lip = face ? face->GetComponent<Shadow>() : nullptr;
    if (sunkBy || !lip) return;
    // Kept because `MoveFace` changes the shadow's distance, from which it could not be worked out
    // later. A lip of -6 sinks the face by -4.8 and leaves -1.2; rising restores -6.
    sunkBy = lip->effectDistance * SINK_DEPTH;
    MoveFace(*sunkBy);
}

void Selectable::Rise() {
    if (sunkBy && face) MoveFace(-*sunkBy);
    sunkBy.reset();
}

void Selectable::MoveFace(Vector2 distance) {
    face->GetRect().SetAnchoredPosition(face->GetRect().AnchoredPosition() + distance);
    if (const Ref<Shadow> lip = face->GetComponent<Shadow>()) lip->effectDistance -= distance;
}

}  // namespace Engine
