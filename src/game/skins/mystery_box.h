#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/tollan.h"
#include "mobile/widgets/rewarded_ad_button.h"

namespace Tollan {

/// The screen after a full gauge. Its video wins a skin, or coins when no skin of that kind is left.
class MysteryBox : public Component {
public:
    static constexpr int MYSTERY_BOX_COIN_GAINED = 700;
    static constexpr const char* REWARDED_PLACEMENT_ID = "MysteryBox";
    static constexpr const char* BANNER_MESSAGE_AD_FAIL = "Ad not seen properly, try again";

    static void Reflect(Type<MysteryBox>& type);

    void RewardedAdCallback(bool success);

    static inline ClassWide<Ref<MysteryBox>> instance;

    Ref<Orvane::UI::Widgets::RewardedAdButton> m_RewardedAddButton;
    Ref<Button> m_ButtonNext;
    Ref<SceneObject> m_RewardArea;  ///< Shown when the reward is coins.
    Ref<Label> m_RewardText;

private:
    void Awake() override;
    void OnEnable() override;

    void GiveCoins();
    void OnClickButtonNext();
};

}  // namespace Tollan
