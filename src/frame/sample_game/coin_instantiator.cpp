/*
 * Throws a burst of coin images from a screen point towards the coin counter. InstantiateObject
 * decides how many to show and where they start, then gives each coin its own random angle and
 * radius and launches it as a CoinFlight.
 */
#include "frame/sample_game/coin_instantiator.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "frame/game_template/coin_flight.h"

namespace Orvane::GameTemplate::UIWidget {
namespace {

constexpr int COINS_TO_AN_OBJECT = 10;

// A UI object's position is used as a screen point as it stands; a world object's must go through
// the main camera.
Vector3 ScreenPointOf(const SceneObject& object) {
    const Vector3 position = object.GetTransform().Position();
    return object.GetComponent<RectTransform>() ? position : Camera::Main()->WorldToScreenPoint(position);
}

}  // namespace

void CoinInstantiator::Reflect(Type<CoinInstantiator>& type) {
    type.Base<UIObjectInstantiator>();
    type.Field("m_ExplosionRadius", &CoinInstantiator::m_ExplosionRadius);
    type.Field("m_DisplayEveryObject", &CoinInstantiator::m_DisplayEveryObject);
    type.Field("m_MaxObjectDisplayed", &CoinInstantiator::m_MaxObjectDisplayed);
}

void CoinInstantiator::InstantiateObject(int objectNumber, Ref<SceneObject> parentObject) {
    // This must come before the start point is worked out, because this object is the start when
    // no parent is given.
    m_ObjectInstantiator->GetTransform().SetPosition(m_Instanciator->GetTransform().Position());
    // The division drops the remainder: 57 coins show 5, 9 show none, and 5000 are cut from 500 to
    // the limit, 100 by default.
    const int count = m_DisplayEveryObject
                          ? objectNumber
                          : std::min(m_MaxObjectDisplayed, objectNumber / COINS_TO_AN_OBJECT);
    const Vector3 start = ScreenPointOf(*(parentObject ? parentObject : m_ObjectInstantiator));
    const Transform& counter = m_UIHolder->GetTransform();

    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> coin =
            Instantiate(m_Template, start, m_Template->GetTransform().Rotation(), counter.Parent());
        const int angle = GetRandomRadius();
        CoinFlight{.order = i, .angle = angle, .radius = ClampRadius()}.Launch(*coin, counter.Position());
    }
}

int CoinInstantiator::GetRandomRadius() const {
    return Engine::Random::Range(0, 360);
}

int CoinInstantiator::ClampRadius() const {
    return Engine::Random::Range(-m_ExplosionRadius, m_ExplosionRadius);
}

}  // namespace Orvane::GameTemplate::UIWidget
