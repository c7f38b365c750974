#pragma once

#include "engine/ui/label.h"
#include "foundation/orvane.h"

namespace Orvane::GameTemplate::UIWidget {

/// Shows the purse's balance in the label beside it, and counts up to it after a gain.
class CoinText : public Component {
public:
    static void Reflect(Type<CoinText>& type);

    float waitingTimeBeforeUpdateCoin = 0.1f;
    float updateCoinDelay = 0.01f;  ///< Seconds from one coin to the next.

private:
    void Start() override;

    void LoadCoins();
    void UpdateValue();
    void Show(int coins);

    Ref<Label> text;
    int shown = 0;
};

/// Shows the number of the record's level in the label beside it, as it was at the last menu.
class LevelText : public Component {
public:
    static void Reflect(Type<LevelText>& type);

private:
    void Start() override;

    void ShowLevel();

    Ref<Label> text;
};

}  // namespace Orvane::GameTemplate::UIWidget
