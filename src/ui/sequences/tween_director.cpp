/*
 * Plays a tween timeline, announces its end and keeps UI input off meanwhile if the asset asks for
 * that. `Play()` enables the component, `Update()` polls for the end, and disabling gives the
 * input lock back, whether the sequence ended or the object was switched off. The lock is a shared
 * count, so input returns only when the last holder lets go.
 */
#include "ui/sequences/tween_director.h"

namespace Orvane::Animation::Tweening {

void TweenDirector::Reflect(Type<TweenDirector>& type) {
    type.Method("Play", &TweenDirector::Play);
    type.Method("Evaluate", &TweenDirector::Evaluate);
    type.Method("Stop", &TweenDirector::Stop);
}

void TweenDirector::Awake() {
    SetEnabled(false);
    Director()->playOnStart = false;
    Director()->RebuildGraph();
}

std::shared_ptr<TweenTimelineAsset> TweenDirector::PlayableAsset() const {
    auto asset = std::dynamic_pointer_cast<TweenTimelineAsset>(Director()->asset);
    if (!asset) throw std::runtime_error("[TweenTimeline] The director's asset is no TweenTimelineAsset");
    return asset;
}

void TweenDirector::Play() {
    // Read before the start, so a wrong asset throws while nothing has changed yet.
    const bool blocksInput = PlayableAsset()->ShouldDisableInput;
    Director()->Play();
    SetEnabled(true);
    // On an inactive object nothing would ever give the lock back.
    if (blocksInput && IsActiveAndEnabled()) TakeInputLock();
}

void TweenDirector::Update() {
    if (Director()->IsPlaying()) return;
    // Raised while the component is still enabled, so a listener that plays it again keeps the
    // input lock without a gap.
    OnSequenceCompleted->Raise();
    if (Director()->IsPlaying()) return;  // A listener has played it again.
    SetEnabled(false);
}

void TweenDirector::OnDisable() {
    if (std::exchange(holdsInputLock, false)) --s_InputLock.Get();
    if (s_InputLock.Get() == 0) UpdateInputNextFrame();
}

void TweenDirector::TakeInputLock() {
    // A director counts once, however often it is played. With two overlapping, the count goes 1,
    // 2, 1, 0, and input is switched only at the first and last step.
    if (std::exchange(holdsInputLock, true) || ++s_InputLock.Get() > 1) return;
    s_MainEventSystem = EventSystem::Current();
    UpdateInputNextFrame();
}

/// The routine runs on the event system, since the director may be on its way out.
void TweenDirector::UpdateInputNextFrame() {
    const Ref<EventSystem> system = s_MainEventSystem.Get();
    if (!system) return;
    if (system->GetObject().ActiveInHierarchy()) {
        system->StartRoutine(UpdateInput(system));
    } else {
        // An inactive object cannot run a routine, so the switch is made at once.
        system->SetEnabled(s_InputLock.Get() == 0);
    }
}

Routine TweenDirector::UpdateInput(Ref<EventSystem> system) {
    co_await NextFrame();
    // The count is read after the wait: if one sequence ends and another takes the lock in the
    // same frame, input stays off.
    system->SetEnabled(s_InputLock.Get() == 0);
}

}  // namespace Orvane::Animation::Tweening
