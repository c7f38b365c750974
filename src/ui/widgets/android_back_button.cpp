/*
 * Turns the back key, which Android reports as Escape, into a click on the object's own button.
 * The button, group and canvases are looked up once, in Awake, so later changes of parent go
 * unnoticed.
 */
#include "ui/widgets/android_back_button.h"

#include <algorithm>

#include "engine/device/input.h"

namespace Orvane::UI::Widgets {

void AndroidBackButton::Reflect(Type<AndroidBackButton>& type) {
    type.Method("Action", &AndroidBackButton::Action);
}

void AndroidBackButton::Awake() {
    m_ButtonToClick = GetComponent<Button>();
    m_CanvasGroup = GetComponentInParent<CanvasGroup>();
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) m_Canvases.push_back(canvas);
    }
}

void AndroidBackButton::Update() {
    if (Input::WasKeyPressed(Key::Escape) && CanClick()) Action();
}

// Every canvas up to the root must be on; a lost one blocks the click, while having none does not.
bool AndroidBackButton::CanClick() const {
    return m_ButtonToClick->Interactable() && (!m_CanvasGroup || m_CanvasGroup->interactable) &&
           std::ranges::all_of(
               m_Canvases, [](const Ref<Canvas>& canvas) { return canvas && canvas->IsActiveAndEnabled(); });
}

}  // namespace Orvane::UI::Widgets
