#pragma once

#include <optional>

#include "engine/animation/animation.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/state.h"
#include "game/tollan.h"

namespace Tollan {

class BannerMessage;
class Celebration;
class CollectionInterface;
struct Data;
class ContinueTimer;
class Customization;
class ImageLerpColor;
class SizeAnimation;
class Unlock;

/// The switchboard of the screens: it lays them out for each state, passes their buttons on to the game
/// manager, and is how the rest of the game reaches their shared pieces. Every reference must be set.
class InterfaceManager : public Component {
public:
    static void Reflect(Type<InterfaceManager>& type);

    // The layouts, in interface_layouts.cpp. A delayed switch is not cancelled by a later state.
    void Load(State state);
    /// Lays out whatever the state is after `delay` seconds.
    void Open(State state, float delay);
    void SetActiveAfter(const Ref<SceneObject>& obj, bool active, float time);

    // For the buttons.
    void Play();
    void OpenSettings();
    void CloseSettings();
    void OpenSkin();
    void ShowGDPR();
    void RequestRestart();
    void RequestNext();
    /// The win screen's next: the mystery box if its gauge is full, or else the next level.
    void CheckUnlockMysteryBox();
    void MaybeContinue();
    /// The triple reward.
    void GetRewardMultiplicator();
    void CoinGainButton(int value);
    void IncreaseMysteryBoxPercentage();

    // Passing things, in interface_overlays.cpp.
    void Message(const std::string& text);
    void Hand(Vector2 where, bool animated);
    /// Dims all but that element, which is a sibling of the filter.
    void Highlight(const Ref<Transform>& element);
    void Unhighlight();
    void HideAll();
    void NotConnectedToaster();
    void ReportVideoError();
    /// In the middle of the screen.
    void FadingUpText(const std::string& t);
    void FadingUpText(const std::string& t, Vector2 pos);
    Ref<SceneObject> Hint(const Ref<Transform>& t, Vector3 offset);
    void PlayTransition();
    /// Celebrates a combo in a single label.
    void Celebration(float count, float max);
    /// Starts the celebration's clip and gives the word of praise. Gives nothing for a small combo, or while
    /// the last celebration is still showing.
    std::optional<std::string> BeginCelebration(float count, float max);
    Ref<SceneObject> GetTrapButton() const { return BTN_ActivateTraps; }

    static inline ClassWide<Ref<InterfaceManager>> instance;

    Ref<SceneObject> CNV_MENU;
    Ref<SceneObject> CNV_INGAME;
    Ref<SceneObject> CNV_COINS;
    Ref<SceneObject> CNV_WIN;
    Ref<SceneObject> CNV_LOOSE;
    Ref<SceneObject> CNV_MYSTERYBOX;
    Ref<SceneObject> CNV_LEVEL;
    Ref<SceneObject> CNV_SETTINGS;
    Ref<SceneObject> CNV_ProgressingBar;        ///< The menu's row of levels.
    Ref<SceneObject> CNV_RunnerProgressingBar;  ///< The progress during play.

    Ref<SceneObject> BTN_ActivateTraps;  ///< Carries a `ButtonEventTrigger`.
    // Each carries a `RewardedAdButton`, and has its face as its first child.
    Ref<SceneObject> BTN_GetRewardMultiplicator;
    Ref<SceneObject> BTN_RewardTrap;
    Ref<SceneObject> BTN_MysteryBox;
    Ref<SceneObject> BTN_SkinCoinReward;
    // The looks of those four while a video is ready, and while none is.
    Color availableColor;
    Color availableColorShadow;
    Color unavailableColor;
    Color unavailableColorShadow;

    Ref<Customization> customization;
    Ref<CollectionInterface> collectionInterface;
    Ref<Unlock> unlock;
    Ref<BannerMessage> bannerMessage;
    Ref<ContinueTimer> rewarded;

    Ref<Tollan::Celebration> celebration;
    Ref<SceneObject> celebrationHolder;
    Ref<Animation> celebrationAnimation;
    Ref<Label> celebrationText;

    Ref<Label> levelNbrText;
    std::vector<Ref<Label>> staticCoinsTexts;  ///< The wallet's balance.
    Ref<SceneObject> coinsLevelObject;
    Ref<Label> coinsLevelText;    ///< The purse during play.
    Ref<Label> coinsOverallText;  ///< The purse as it is counted up.
    Ref<Image> coinsOverallImage;
    Ref<SceneObject> coinsParticle;  ///< Carries `SpawnCoins`.
    Ref<SceneObject> collectButton;
    Ref<Label> TXT_Reward;

    Ref<SceneObject> messageHolder;
    Ref<Label> messageText;
    Ref<SceneObject> handHolder;
    Ref<RectTransform> handRectTranform;
    Ref<SizeAnimation> handSizeAnimation;
    Ref<SceneObject> filterHolder;
    Ref<ImageLerpColor> filterImageLerpColor;

    Ref<SceneObject> crackCamera;  ///< Carries a `ChooseRandomSprite` and an `Animation`.
    Ref<Animation> animationTransition;
    Ref<SizeAnimation> notConnectedToaster;
    Ref<SceneObject> hintTemplate;
    Ref<SceneObject> fadingText;  ///< A template that carries a `FadingUpText`.

private:
    void Awake() override;
    void Start() override;

    void ShowBalance();
    template <class Reward>
    void BindRewardedButton(const Ref<SceneObject>& button, const std::string& placement, Reward reward);
    void ShowVideoStatus(const SceneObject& button, bool isReady) const;
    void RewardCompletedTrap();
    void CollectMultiplicatorCoins(int coins);
    /// The win stores the record before its screen raises the gauge.
    void AddOwedGauge(Data& record) const;

    void LayOutMenu();
    void LayOutPlay();
    void LayOutLoss();
    void LayOutWin();
    void InitializeLevelProgressionManager();
    Routine WaitBeforeSetActive(Ref<SceneObject> obj, bool active, float time);
    Routine InstantiateCoins(float waitingTime, int coinsEarned);
    Routine WaitAndLoad(float time);
    Routine WaitAndShowNoThanks();

    Ref<RectTransform> canvas;
    RoutineHandle continueOffer;
    bool gaugeOwed = false;  ///< The win screen is on its way, and will raise the gauge.
};

}  // namespace Tollan
