/*
 * Turns a runner's touch into a payment, a coin burst in the UI and a particle, then removes the
 * coin. The trigger does all of this in one go and sets the flag that Update reads to turn the
 * mesh.
 */
#include "frame/runner/coin_behaviour.h"

#include "engine/physics/collider.h"
#include "frame/game_template/coins.h"
#include "frame/runner/runner_behaviour.h"
#include "ui/widgets/ui_object_instantiator.h"

namespace Orvane::RunnerTemplate {
namespace {

constexpr float SECONDS_TO_VANISH = 1.0f;

}  // namespace

void CoinBehaviour::Reflect(Type<CoinBehaviour>& type) {
    type.Field("m_Mesh", &CoinBehaviour::m_Mesh);
    type.Field("m_DestroyParticle", &CoinBehaviour::m_DestroyParticle);
    type.Field("m_CoinValue", &CoinBehaviour::m_CoinValue);
    type.Field("m_CollectedRotationSpeed", &CoinBehaviour::m_CollectedRotationSpeed);
    type.State("m_Collected", &CoinBehaviour::m_Collected);
}

void CoinBehaviour::OnTriggerEnter(Collider& other) {
    // Testing and setting the flag first makes a second collider of the runner, entering before
    // the object is gone, earn nothing.
    if (m_Collected || !other.GetComponentInParent<RunnerBehaviour>()) return;
    m_Collected = true;
    GameTemplate::Coins::Gain(m_CoinValue);
    UI::Widgets::UIObjectInstantiator::Instance()->InstantiateObject(m_CoinValue, GetObject());
    m_Mesh->SetActive(false);
    m_DestroyParticle->Play();
    GetObject().Destroy(SECONDS_TO_VANISH);
}

void CoinBehaviour::Update() {
    if (m_Collected) m_Mesh->GetTransform().Rotate(Axis::UP * Time::Delta() * m_CollectedRotationSpeed);
}

}  // namespace Orvane::RunnerTemplate
