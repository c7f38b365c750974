#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "foundation/pooling/object_pool.h"

namespace Orvane::UI::Widgets {

/// Pays out a reward as sprites that spring apart and then fly to a destination, each with its share.
class SpriteBurstSpawner : public Component {
public:
    static void Reflect(Type<SpriteBurstSpawner>& type);

    /// The shares are whole, but for the last, and add up to `value`. By default they start at the spawner.
    void Spawn(int amount, double value, std::optional<Vector3> position = {});
    void SpawnSprite(std::optional<Vector3> position, double value);

    Event<double> OnSpriteReachedDestination;

    Ref<SceneObject> m_PooledObject;
    int m_InitialCount = 50;
    Ref<Transform> m_DestinationTransform;  ///< Followed while it moves.
    // Numbers in the main audio enumeration; 0 for silence.
    int m_BurstSoundEvent = 0;
    int m_ReachSoundEvent = 0;

    float m_ScaleMin = 1.0f;
    float m_ScaleMax = 1.4f;
    float m_Spread = 0.5f;      ///< How far a path bows sideways, as a share of the burst radius.
    float m_BurstDelay = 0.0f;  ///< A sprite shows after a random time up to this.
    float m_BurstDurationMin = 0.2f;
    float m_BurstDurationMax = 0.2f;
    float m_BurstRadiusMin = 50.0f;  ///< In world units.
    float m_BurstRadiusMax = 100.0f;
    AnimationCurve m_BurstProgressCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve m_BurstScaleCurve = AnimationCurve::Constant(0, 1, 1);
    float m_TravelDurationMin = 1.0f;
    float m_TravelDurationMax = 1.2f;
    AnimationCurve m_TravelProgressCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve m_TravelScaleCurve = AnimationCurve::Constant(0, 1, 1);

private:
    /// What chance decides for one sprite.
    struct Flight {
        float burstDuration;
        float travelDuration;
        float scale;
        Vector2 burstPoint;
        Vector2 bow;  ///< From the straight path to the sprite, halfway.
    };

    void Awake() override;
    void OnDisable() override;

    Flight PlanFlight(Vector3 from) const;
    Routine Animate(Ref<SceneObject> o, Vector3 from, double moneyValue);
    Routine Burst(Ref<Transform> sprite, Vector3 from, Flight flight);
    Routine Travel(Ref<Transform> sprite, Flight flight);

    Ref<Programming::Pooling::ObjectPool> m_ObjectPool;
};

}  // namespace Orvane::UI::Widgets
