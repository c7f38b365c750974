#include "game/screens/sliding_panel.h"

#include "game/common/raise_once.h"
#include "game/feedback/sound_manager.h"

namespace Tollan {

void SlidingPanel::Reflect(Type<SlidingPanel>& type) {
    type.Field("holder", &SlidingPanel::holder);
    type.Field("anim", &SlidingPanel::anim);
}

void SlidingPanel::SlideUp() {
    leaving.Stop();
    holder->SetActive(true);
    GetTransform().SetAsLastSibling();
    anim->Play("A_Panel_Up");
}

bool SlidingPanel::SlideDown(Event<>& gone) {
    if (leaving.IsRunning()) return false;
    anim->Play("A_Panel_Down");
    leaving = StartRoutine(HideAfter(anim->GetClip("A_Panel_Down")->Length(), &gone));
    SoundManager::PlaySound(Sound::ReturnButton);
    return true;
}

Routine SlidingPanel::HideAfter(float seconds, Event<>* gone) {
    co_await Seconds(seconds);
    holder->SetActive(false);
    RaiseOnce(*gone);
}

}  // namespace Tollan
