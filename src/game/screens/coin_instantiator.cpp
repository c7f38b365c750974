#include "game/screens/coin_instantiator.h"

#include "engine/animation/ease.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweens.h"

namespace Tollan {
namespace {

constexpr int MOST_SHOWN_SINGLY = 15;
constexpr int COINS_TO_AN_OBJECT = 10;
constexpr int LEAST_RADIUS = 30;
constexpr float SECONDS_BETWEEN_COINS = 0.02f;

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
    coinInstanciator->GetTransform().SetPosition(coinObjectInstantiator->GetTransform().Position());
    const Vector3 origin = (obj ? obj : coinInstanciator)->GetTransform().Position();
    const bool showsEach = displayEveryCoin || coinNumber <= MOST_SHOWN_SINGLY;
    const int count = showsEach ? coinNumber : coinNumber / COINS_TO_AN_OBJECT;

    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> coin =
            Instantiate(coins, origin, coins->GetTransform().Rotation(), coinHolder->GetTransform().Parent());
        Launch(coin->GetTransform(), static_cast<float>(i) * SECONDS_BETWEEN_COINS);
    }
}

void CoinInstantiator::Launch(Transform& coin, float delay) const {
    coin.SetLocalScale(Vector3(0.0f));
    Tweens::Scale(coin, 2.0f, 1.0f).SetEase(Ease::OutElastic);
    Tweens::Scale(coin, 1.0f, 1.0f).SetEase(Ease::OutElastic).SetDelay(0.6f);
    Tweens::Move(coin, coin.Position() + DrawScatter(), 0.3f).SetEase(Ease::OutExpo);
    Tweens::Move(coin, coinHolder->GetTransform().Position(), 1.0f)
        .SetEase(Ease::InOutCirc)
        .SetDelay(delay)
        .OnComplete(&coin, [&coin] { coin.GetObject().Destroy(); });
}

Vector3 CoinInstantiator::DrawScatter() const {
    const auto angle = static_cast<float>(Random::Range(0, 360));
    auto radius = static_cast<float>(std::abs(Random::Range(-explosionCoinRadius, explosionCoinRadius)));
    if (radius > 0.0f && radius < LEAST_RADIUS) radius += LEAST_RADIUS;
    return Vector3(std::cos(angle), std::sin(angle), 0.0f) * (radius * radius * DEGREES_TO_RADIANS);
}

}  // namespace Tollan
