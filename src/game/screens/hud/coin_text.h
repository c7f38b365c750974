#pragma once

#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// Shows the balance in the label beside it, counting up to it some time after each gain.
class CoinText : public Component {
public:
    static void Reflect(Type<CoinText>& type);

    void LoadCoins();
    void UpdateValue();

private:
    void Start() override;

    Ref<Label> text;
};

}  // namespace Tollan
