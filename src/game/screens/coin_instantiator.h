#pragma once

#include "game/tollan.h"

namespace Tollan {

/// The coin burst: coins pop up, scatter and fly to the counter. It is only a show.
class CoinInstantiator : public Component {
public:
    static void Reflect(Type<CoinInstantiator>& type);

    /// They start from `obj`, or without one from `coinObjectInstantiator`.
    void InstantiateCoins(int coinNumber, const Ref<SceneObject>& obj);

    static inline ClassWide<Ref<CoinInstantiator>> instance;

    Ref<SceneObject> coins;       ///< The template of a coin.
    Ref<SceneObject> coinHolder;  ///< The counter. The coins are its siblings.
    Ref<SceneObject> coinInstanciator;
    Ref<SceneObject> coinObjectInstantiator;
    int explosionCoinRadius = 100;
    bool displayEveryCoin = false;  ///< Otherwise a large sum shows one coin in ten.

private:
    void Awake() override { instance = this; }

    int DrawRadius() const;
};

}  // namespace Tollan
