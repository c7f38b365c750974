/*
 * Starts all the tweens of one coin at once and lets their delays stagger them; the flight to the
 * counter ends by destroying the coin.
 */
#include "frame/game_template/coin_flight.h"

#include "engine/tween/tweens.h"

namespace Orvane::GameTemplate {
namespace {

constexpr float SECONDS_BETWEEN_COINS = 0.02f;

}  // namespace

void CoinFlight::Launch(SceneObject& coin, Vector3 counter) const {
    const auto reach = static_cast<float>(radius);
    const Vector3 scatter =
        Vector3(std::cos(angle), std::sin(angle), 0) * (reach * reach * DEGREES_TO_RADIANS);

    Transform& body = coin.GetTransform();
    // Starts invisible, so that the first tween makes it pop up to double size before the delayed
    // one brings it back to normal.
    body.SetLocalScale(Vector3(0.0f));
    Tweens::Scale(body, 2.0f, 1.0f).SetEase(Ease::OutElastic);
    Tweens::Scale(body, 1.0f, 1.0f).SetEase(Ease::OutElastic).SetDelay(0.6f);
    Tweens::Move(body, body.Position() + scatter, 0.3f).SetEase(Ease::OutExpo);
    Tweens::Move(body, counter, 1.0f)
        .SetEase(Ease::InOutCirc)
        .SetDelay(static_cast<float>(order) * SECONDS_BETWEEN_COINS)
        .OnComplete(&coin, [&coin] { coin.Destroy(); });
}

}  // namespace Orvane::GameTemplate
