#pragma once

#include "frame/game_template/base_interface_manager.h"
#include "frame/game_template/game_type.h"

namespace Orvane::GameTemplate::Snippets {

enum class GestureToStart { TAP, RELEASE, MOVE };

/// Switches the sample game's screens with its state, and answers their buttons.
class InterfaceManager : public BaseInterfaceManager<InterfaceManager>, public IUILoader {
public:
    static void Reflect(Type<InterfaceManager>& type);

    void Load(State state) override;

    void StartGame();
    void OpenSettings();
    void CloseSettings();
    void ShowGDPR();
    void NextLevel();
    void RetryLevel();
    /// For the next and retry buttons: goes on to the menu, by way of an interstitial when one is due.
    void RequestAd();

    GestureToStart gestureToStart = GestureToStart::TAP;

private:
    void Start() override;

    void StartFromMenu();
    void Switch(std::initializer_list<Ref<SceneObject>> on, std::initializer_list<Ref<SceneObject>> off);
    void _RequestAd();
    void BaseInterstitialAd_onAfterClose();
};

}  // namespace Orvane::GameTemplate::Snippets
