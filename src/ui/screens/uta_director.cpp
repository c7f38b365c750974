/*
 * Runs a timeline and notices its end by polling. `Play()` starts the timeline and enables the
 * component, `Update()` watches until the timeline no longer plays, and `End()` disables the
 * component and runs the callback. `Awake()` must come first, since `IsPlaying()` reads the
 * reference kept there.
 */
#include "ui/screens/uta_director.h"

#include "ui/screens/uta_controller.h"

namespace Orvane::UI::TimelineAnimations {

void UTADirector::Reflect(Type<UTADirector>& type) {
    type.Method(
        "Play", +[](UTADirector& self) { self.Play(); });
    type.Method("Stop", &UTADirector::Stop);
    type.Method("End", &UTADirector::End);
}

void UTADirector::Awake() {
    SetEnabled(false);
    m_Playable = GetPlayableDirector();
    m_Playable->playOnStart = false;
    m_Playable->RebuildGraph();
    // Registration reads the asset's name, so an asset of the wrong kind throws here.
    if (const auto controller = UTAController::Instance()) controller->RegisterDirector(*this);
}

void UTADirector::OnDestroy() {
    if (UTAController::IsCreated()) UTAController::Instance()->UnregisterDirector(*this);
}

void UTADirector::Play(Callback endCallback) {
    // Fetched first, so that a wrong asset throws before the callback is replaced or a running
    // play is stopped.
    const auto asset = GetPlayableAsset();
    const auto playable = GetPlayableDirector();
    m_EndCallback = std::move(endCallback);
    playable->Stop();
    playable->Play();
    asset->OnPlay(*playable);
    SetEnabled(true);
}

void UTADirector::Update() {
    if (!IsPlaying()) End();
}

void UTADirector::End() {
    // Disabled first, and called through a copy, since the callback may play this director again.
    SetEnabled(false);
    if (const Callback callback = m_EndCallback) callback();
}

bool UTADirector::ShouldBreakInteractions() const {
    // The asset is read only during play, so polling an idle director cannot throw over its asset.
    return IsPlaying() && GetPlayableAsset()->m_ShouldBreakInteractions;
}

std::shared_ptr<UTATimelineAsset> UTADirector::GetPlayableAsset() const {
    auto asset = std::dynamic_pointer_cast<UTATimelineAsset>(GetPlayableDirector()->asset);
    if (!asset) throw std::runtime_error("[UTA] The director's asset is no UTATimelineAsset");
    return asset;
}

}  // namespace Orvane::UI::TimelineAnimations
