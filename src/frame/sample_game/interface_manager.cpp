/*
 * Shows and hides canvases as the state changes, and turns gestures and buttons into calls on the
 * game manager. A button does not switch screens itself: it asks for a new state, and Load answers
 * that state. After a win or a loss, RequestAd leads through a delay and perhaps an interstitial
 * to the closing handler, which goes back to the menu. One flag blocks further clicks from the
 * first click until the menu returns.
 */
#include "frame/sample_game/interface_manager.h"

#include "frame/sample_game/game_manager.h"
#include "frame/vibration/vibration_manager.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/ads/base_interstitial_ad.h"
#include "mobile/consent/gdpr_privacy.h"
#include "mobile/startup/mobile_toolkit.h"

namespace Orvane::GameTemplate::Snippets {
namespace {

using Controls::SimpleGameControls;
using namespace MobileToolkit::Ads;

constexpr float SECONDS_TO_HIDE_SETTINGS = 0.5f;  ///< Time for the sequence that takes them away.

}  // namespace

void InterfaceManager::Reflect(Type<InterfaceManager>& type) {
    type.Base<BaseInterfaceManager>();
    type.Field("gestureToStart", &InterfaceManager::gestureToStart);
    type.Method("StartGame", &InterfaceManager::StartGame);
    type.Method("OpenSettings", &InterfaceManager::OpenSettings);
    type.Method("CloseSettings", &InterfaceManager::CloseSettings);
    type.Method("ShowGDPR", &InterfaceManager::ShowGDPR);
    type.Method("NextLevel", &InterfaceManager::NextLevel);
    type.Method("RetryLevel", &InterfaceManager::RetryLevel);
    type.Method("RequestAd", &InterfaceManager::RequestAd);
    type.Method("_RequestAd", &InterfaceManager::_RequestAd);
}

void InterfaceManager::Start() {
    StateManager::Instance()->UpdateStateChange.Add(this, &InterfaceManager::Load);
    // Just one gesture is listened to, chosen at the start; changing the field later has no
    // effect.
    switch (gestureToStart) {
        case GestureToStart::TAP:
            return SimpleGameControls::OnPress->Add(this, &InterfaceManager::StartFromMenu);
        case GestureToStart::RELEASE:
            return SimpleGameControls::OnRelease->Add(this, &InterfaceManager::StartFromMenu);
        case GestureToStart::MOVE:
            return SimpleGameControls::OnMove->Add(this, &InterfaceManager::StartFromMenu);
    }
}

void InterfaceManager::StartFromMenu() {
    // The listener stays on after the game has begun, so gestures made outside the menu must be
    // ignored here.
    if (GameManager::Instance()->GetState() == State::MENU) StartGame();
}

void InterfaceManager::Load(State state) {
    switch (state) {
        case State::MENU:
            // Opens the next and retry buttons again for the coming level.
            securityOnNextClicked = false;
            // The settings canvas is kept out of the lists below because it has to stay until its
            // closing sequence has played.
            SetActiveAfter(m_CNV_SETTINGS, false, SECONDS_TO_HIDE_SETTINGS);
            return Switch({m_CNV_MENU, m_CNV_LEVEL, m_CNV_COINS}, {m_CNV_WIN, m_CNV_LOSE, m_CNV_INGAME});
        case State::INGAME:
            return Switch({m_CNV_INGAME}, {m_CNV_SETTINGS, m_CNV_WIN, m_CNV_LOSE, m_CNV_MENU});
        case State::WIN:
            if (m_SequenceWin) m_SequenceWin->Play();
            return Switch({m_CNV_WIN}, {m_CNV_LEVEL, m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_LOSE, m_CNV_MENU});
        case State::LOSE:
            if (m_SequenceLose) m_SequenceLose->Play();
            return Switch({m_CNV_LOSE},
                          {m_CNV_COINS, m_CNV_SETTINGS, m_CNV_LEVEL, m_CNV_INGAME, m_CNV_WIN, m_CNV_MENU});
        case State::SETTINGS:
            // The menu, level and coin canvases are in neither list, so they stay as they were
            // behind the settings.
            Switch({m_CNV_SETTINGS}, {m_CNV_LOSE, m_CNV_INGAME, m_CNV_WIN});
            return m_SequenceSettingsAppear->Play();
        default:
            return;
    }
}

void InterfaceManager::Switch(std::initializer_list<Ref<SceneObject>> on,
                              std::initializer_list<Ref<SceneObject>> off) {
    for (const Ref<SceneObject>& canvas : on) SetActiveAfter(canvas, true);
    for (const Ref<SceneObject>& canvas : off) SetActiveAfter(canvas, false);
}

void InterfaceManager::StartGame() {
    GameManager::Instance()->InGame();
}

void InterfaceManager::OpenSettings() {
    GameManager::Instance()->InSettings();
}

void InterfaceManager::CloseSettings() {
    // The sequence starts before the state changes, since entering the menu starts the countdown
    // that hides the canvas.
    m_SequenceSettingsDisappear->Play();
    GameManager::Instance()->InMenu();
}

void InterfaceManager::ShowGDPR() {
    MobileToolkit::GDPR::GDPRPrivacy::InstantiatePanel(MobileToolkit::MobileToolkit::CurrentProjectType());
}

void InterfaceManager::NextLevel() {
    GameManager::Instance()->InMenu();
}

// This makes the same call as NextLevel. What differs is the saved level, which GameManager::Win
// has already raised by the time a winner gets here.
void InterfaceManager::RetryLevel() {
    GameManager::Instance()->InMenu();
}

void InterfaceManager::RequestAd() {
    // A second click would add the closing listener again and schedule another request.
    if (std::exchange(securityOnNextClicked, true)) return;
    // A scene need not have the vibration service; the button goes on without it.
    using Vibration::VibrationManager;
    if (SaveSystem::BaseData::Instance().vibrations && VibrationManager::instance)
        VibrationManager::instance->Vibration();
    // The listener is in place before an ad can open, so its closing is not missed.
    BaseInterstitialAd::onAfterClose->Add(this, &InterfaceManager::BaseInterstitialAd_onAfterClose);
    CallLater("_RequestAd", delayBetweenNextAd);
}

void InterfaceManager::_RequestAd() {
    // With levelBeforeFirstAd at 2, a saved level of 2 is not yet due and 3 is. A win has already
    // raised the number.
    const bool isDue = GameManager::Instance()->data->level > levelBeforeFirstAd;
    // No ad is asked for unless one is due. If none is due or none can be shown, the closing
    // handler is called directly, so the player still moves on.
    if (!isDue || !AdManager::ShowAd(AdType::Interstitial)) BaseInterstitialAd_onAfterClose();
}

void InterfaceManager::BaseInterstitialAd_onAfterClose() {
    // Taken off at once, so that an interstitial closed at another time does not send the player
    // to the menu.
    BaseInterstitialAd::onAfterClose->Remove(this, &InterfaceManager::BaseInterstitialAd_onAfterClose);
    // The win flag must be read before the menu is entered, because InMenu clears it.
    if (GameManager::Instance()->HasWin()) {
        NextLevel();
    } else {
        RetryLevel();
    }
}

}  // namespace Orvane::GameTemplate::Snippets
