/*
 * Shows a gain of coins as a burst. The sum is turned into a number of coin objects, and each is
 * created at the origin and launched towards the counter with its own order, angle and radius.
 */
#include "game/screens/coin_instantiator.h"

#include "engine/animation/ease.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "frame/game_template/coin_flight.h"

namespace Tollan {
namespace {

constexpr int MOST_SHOWN_SINGLY = 15;
constexpr int COINS_TO_AN_OBJECT = 10;
constexpr int LEAST_RADIUS = 30;

}  // namespace

void CoinInstantiator::Reflect(Type<CoinInstantiator>& type) {
    type.Field("coins", &CoinInstantiator::coins);
    type.Field("coinHolder", &CoinInstantiator::coinHolder);
    type.Field("coinInstanciator", &CoinInstantiator::coinInstanciator);
    type.Field("coinObjectInstantiator", &CoinInstantiator::coinObjectInstantiator);
    type.Field("explosionCoinRadius", &CoinInstantiator::explosionCoinRadius);
    type.Field("displayEveryCoin", &CoinInstantiator::displayEveryCoin);
    type.Method("InstantiateCoins", &CoinInstantiator::InstantiateCoins);
}

void CoinInstantiator::InstantiateCoins(int coinNumber, const Ref<SceneObject>& obj) {
    // Moved before the origin is read, because it is the fallback when no `obj` is given.
    coinInstanciator->GetTransform().SetPosition(coinObjectInstantiator->GetTransform().Position());
    const Vector3 origin = (obj ? obj : coinInstanciator)->GetTransform().Position();
    const bool showsEach = displayEveryCoin || coinNumber <= MOST_SHOWN_SINGLY;
    // 15 coins show 15 objects, but 16 show only one and 47 show four, as the division drops the
    // remainder.
    const int count = showsEach ? coinNumber : coinNumber / COINS_TO_AN_OBJECT;

    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> coin =
            Instantiate(coins, origin, coins->GetTransform().Rotation(), coinHolder->GetTransform().Parent());
        const int angle = Random::Range(0, 360);
        const Orvane::GameTemplate::CoinFlight flight{.order = i, .angle = angle, .radius = DrawRadius()};
        flight.Launch(*coin, coinHolder->GetTransform().Position());
    }
}

int CoinInstantiator::DrawRadius() const {
    const int radius = std::abs(Random::Range(-explosionCoinRadius, explosionCoinRadius));
    // Small scatters are pushed outwards: a draw of 12 becomes 42, while 30 stays 30. A draw of
    // zero is left as it is.
    return radius > 0 && radius < LEAST_RADIUS ? radius + LEAST_RADIUS : radius;
}

}  // namespace Tollan
