/*
 * Ties a scene object to the controller's registry and to its show and hide animations.
 */
#include "ui/screens/uta_screen.h"

#include "ui/screens/uta_controller.h"

namespace Orvane::UI::TimelineAnimations {

void UTAScreen::Reflect(Type<UTAScreen>& type) {
    type.Field("m_IsFirstScreen", &UTAScreen::m_IsFirstScreen);
    type.Field("m_ShowDirector", &UTAScreen::m_ShowDirector);
    type.Field("m_HideDirector", &UTAScreen::m_HideDirector);
    type.State("ScreenName", &UTAScreen::ScreenName);
    type.Method(
        "Show", +[](UTAScreen& self) { self.Show(); });
    type.Method(
        "Hide", +[](UTAScreen& self) { self.Hide(); });
}

void UTAScreen::Awake() {
    m_Controller = UTAController::Instance();
    if (!m_Controller) return;
    // Puts the screen at the front of the history without playing its show animation.
    if (m_IsFirstScreen) m_Controller->PushBackScreen(this);
    m_Controller->RegisterScreen(*this);
}

void UTAScreen::OnDestroy() {
    if (m_Controller) m_Controller->UnregisterScreen(*this);
}

void UTAScreen::Show() {
    // Activated before the play, since a director on this object needs updates to notice the end.
    GetObject().SetActive(true);
    m_ShowDirector->Play();
}

void UTAScreen::Hide(UTADirector::Callback endCallback) {
    m_HideDirector->Play([object = Ref<SceneObject>(GetObject()), endCallback] {
        if (endCallback) endCallback();
        // The object is held by a reference of its own and checked after the callback, which may
        // have destroyed it.
        if (object) object->SetActive(false);
    });
}

}  // namespace Orvane::UI::TimelineAnimations
