/*
 * Bursts pooled sprites out from a point and then flies them to a destination in bowed paths, each
 * carrying a share of a value. Spawn splits the value and starts one Animate routine per sprite.
 * That routine plans the flight, awaits Burst and Travel in turn, gives the sprite back to the
 * pool and raises the share. Listeners thus add up the whole value only once all the sprites have
 * arrived.
 */
#include "ui/feedback/sprite_burst_spawner.h"

#include "audio/audio_manager.h"
#include "engine/core/random.h"

namespace Orvane::UI::Widgets {
namespace {

/// How much of its bow a path has over time: none at the ends and all of it halfway.
const AnimationCurve SPREAD_CURVE({{0.0f, 0.0f, 2.34f, 2.34f, 0.0f, 0.23f},
                                   {0.5f, 1.0f, 0.0f, 0.0f, 0.33f, 0.33f},
                                   {1.0f, 0.0f, -3.82f, -3.82f, 0.11f, 0.0f}});

void PlaySound(int number) {
    // Zero or less means silence, and so does a number without a sound event.
    if (number <= 0) return;
    if (const auto event = Audio::AudioManager::IntToMainEnum(number)) Audio::AudioManager::Play(*event);
}

}  // namespace

void SpriteBurstSpawner::Reflect(Type<SpriteBurstSpawner>& type) {
    type.Field("m_PooledObject", &SpriteBurstSpawner::m_PooledObject);
    type.Field("m_InitialCount", &SpriteBurstSpawner::m_InitialCount);
    type.Field("m_DestinationTransform", &SpriteBurstSpawner::m_DestinationTransform);
    type.Field("m_BurstSoundEvent", &SpriteBurstSpawner::m_BurstSoundEvent);
    type.Field("m_ReachSoundEvent", &SpriteBurstSpawner::m_ReachSoundEvent);
    type.Field("m_ScaleMin", &SpriteBurstSpawner::m_ScaleMin);
    type.Field("m_ScaleMax", &SpriteBurstSpawner::m_ScaleMax);
    type.Field("m_Spread", &SpriteBurstSpawner::m_Spread);
    type.Field("m_BurstDelay", &SpriteBurstSpawner::m_BurstDelay);
    type.Field("m_BurstDurationMin", &SpriteBurstSpawner::m_BurstDurationMin);
    type.Field("m_BurstDurationMax", &SpriteBurstSpawner::m_BurstDurationMax);
    type.Field("m_BurstRadiusMin", &SpriteBurstSpawner::m_BurstRadiusMin);
    type.Field("m_BurstRadiusMax", &SpriteBurstSpawner::m_BurstRadiusMax);
    type.Field("m_BurstProgressCurve", &SpriteBurstSpawner::m_BurstProgressCurve);
    type.Field("m_BurstScaleCurve", &SpriteBurstSpawner::m_BurstScaleCurve);
    type.Field("m_TravelDurationMin", &SpriteBurstSpawner::m_TravelDurationMin);
    type.Field("m_TravelDurationMax", &SpriteBurstSpawner::m_TravelDurationMax);
    type.Field("m_TravelProgressCurve", &SpriteBurstSpawner::m_TravelProgressCurve);
    type.Field("m_TravelScaleCurve", &SpriteBurstSpawner::m_TravelScaleCurve);
    type.Method(
        "Spawn",
        +[](SpriteBurstSpawner& spawner, int amount, double value) { spawner.Spawn(amount, value); });
}

void SpriteBurstSpawner::Spawn(int amount, double value, std::optional<Vector3> position) {
    PlaySound(m_BurstSoundEvent);
    double shared = 0.0;
    for (int i = 0; i < amount; ++i) {
        // Shares are the differences of rounded-down running totals, so they stay whole except
        // perhaps the last. A value of 10 for 3 sprites gives totals 3, 6 and 10, and shares 3, 3
        // and 4. The last total is the value itself, so nothing is lost to rounding. With no
        // sprites the loop, and its division, is skipped.
        const double cumulative = i + 1 < amount ? std::floor(value / amount * (i + 1)) : value;
        SpawnSprite(position, cumulative - shared);
        shared = cumulative;
    }
}

void SpriteBurstSpawner::SpawnSprite(std::optional<Vector3> position, double value) {
    StartRoutine(Animate(m_ObjectPool->PoolTake(), position.value_or(GetTransform().Position()), value));
}

void SpriteBurstSpawner::Awake() {
    m_ObjectPool = GetObject().AddComponent<Programming::Pooling::ObjectPool>();
    m_ObjectPool->SetPoolData(m_PooledObject, m_InitialCount);
}

void SpriteBurstSpawner::OnDisable() {
    // Their routines end with the spawner's object, so the sprites would hang in the air when it is back.
    if (!GetObject().ActiveInHierarchy() && m_ObjectPool) m_ObjectPool->Clear();
}

// Draws all the random parts of one flight in advance, so that both stages use the same scale and
// burst point.
SpriteBurstSpawner::Flight SpriteBurstSpawner::PlanFlight(Vector3 from) const {
    const float radius = Random::Range(m_BurstRadiusMin, m_BurstRadiusMax);
    const float burstDuration = Random::Range(m_BurstDurationMin, m_BurstDurationMax);
    const float travelDuration = Random::Range(m_TravelDurationMin, m_TravelDurationMax);
    const float scale = Random::Range(m_ScaleMin, m_ScaleMax);
    const Vector2 offset = radius * Random::InsideUnitCircle();

    const Vector3 direction = Normalized(m_DestinationTransform->Position() - from);
    // The direction turned by a quarter, to measure how far the burst went to one side of the
    // line.
    const Vector2 side{-direction.y, direction.x};
    // The bow leans to the side on which the sprite burst out, and is flat for one thrown straight
    // ahead or back. With the destination to the right, a radius of 100, m_Spread at 0.5 and an
    // offset straight up, it is 50 upwards.
    const float spread = radius * m_Spread * glm::dot(Normalized(offset), side);
    return {burstDuration, travelDuration, scale, Vector2(from) + offset, side * spread};
}

Routine SpriteBurstSpawner::Animate(Ref<SceneObject> o, Vector3 from, double moneyValue) {
    const Flight flight = PlanFlight(from);
    o->GetTransform().SetPosition(from);
    // Each sprite waits for its own random time, hidden so that it doesn't sit at the start, and
    // they set off one after another.
    if (m_BurstDelay > 0.0f) {
        o->SetActive(false);
        co_await Seconds(Random::Range(0.0f, m_BurstDelay));
        o->SetActive(true);
    }
    co_await Burst(o->GetTransform(), from, flight);
    co_await Travel(o->GetTransform(), flight);

    // Returned before the event, so a listener that spawns more can already have this sprite. It
    // must not be touched after this line.
    m_ObjectPool->PoolReturn(o);
    PlaySound(m_ReachSoundEvent);
    OnSpriteReachedDestination.Raise(moneyValue);
}

Routine SpriteBurstSpawner::Burst(Ref<Transform> sprite, Vector3 from, Flight flight) {
    // A duration of zero skips the stage, and the sprite stays where it started.
    for (float clock = 0.0f; clock < flight.burstDuration;) {
        const float t = clock / flight.burstDuration;
        sprite->SetLocalScale(Vector3(flight.scale * m_BurstScaleCurve.Evaluate(t)));
        // The depth goes from that of the start towards 0, where the second stage keeps it.
        sprite->SetPosition(Lerp(from, Vector3(flight.burstPoint, 0.0f), m_BurstProgressCurve.Evaluate(t)));
        clock += Time::Delta();
        co_await NextFrame();
    }
}

Routine SpriteBurstSpawner::Travel(Ref<Transform> sprite, Flight flight) {
    // Read from the sprite and not from the plan, so the path joins on wherever the burst really
    // ended.
    const Vector2 from(sprite->Position());
    for (float clock = 0.0f; clock < flight.travelDuration;) {
        const float t = clock / flight.travelDuration;
        // Read anew in each frame, so the sprites follow a destination that moves.
        const Vector2 destination(m_DestinationTransform->Position());
        const Vector2 straight = Lerp(from, destination, m_TravelProgressCurve.Evaluate(t));
        // The bow is added to the straight way and is gone at both ends. Halfway from (0, 0) to
        // (200, 0), with progress at 0.5 and a bow of (0, 50), the sprite is at (100, 50).
        sprite->SetPosition({straight + flight.bow * SPREAD_CURVE.Evaluate(t), 0.0f});
        sprite->SetLocalScale(Vector3(flight.scale * m_TravelScaleCurve.Evaluate(t)));
        clock += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace Orvane::UI::Widgets
