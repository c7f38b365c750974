#include "playtest/trap_timing.h"

#include <algorithm>

#include "game/crowd/movement.h"
#include "game/crowd/pack.h"
#include "game/crowd/runner_behaviour.h"
#include "game/traps/active_trap.h"
#include "game/traps/hold_charge_trap.h"
#include "game/traps/thrower_trap.h"
#include "game/traps/traps.h"
#include "game/traps/trigger_trap.h"

namespace Playtest {
namespace {

using namespace Tollan;

constexpr float ZONE_REACH = 1.8f;  // To each side of the trap; a little less than is marked, to be safe.
constexpr float FORESIGHT = 3.0f;
constexpr float FORESIGHT_STEP = 0.1f;
/// Of the runners that have not set off yet, the share that a later firing may hope to catch.
constexpr float HOPE = 0.5f;

/// When a trap is deadly, in seconds after its firing.
struct Strike {
    float delay;
    float duration;
};

constexpr Strike THROWN{0.3f, 0.4f};
constexpr Strike ROLLED{0.3f, 0.4f};

/// A runner's way along the course, measured from the trap.
struct Approach {
    float position;
    float speed;
};

Strike StrikeOf(const Ref<Trap>& trap) {
    if (const auto kind = trap.As<TriggerTrap>()) return {kind->delay, kind->duration};
    if (const auto kind = trap.As<ActiveTrap>()) return {kind->delay, kind->duration};
    if (const auto kind = trap.As<HoldChargeTrap>()) return {0.0f, kind->charge};
    return trap.As<ThrowerTrap>() ? THROWN : ROLLED;
}

std::vector<Approach> WatchCrowd(const Trap& trap) {
    std::vector<Approach> crowd;
    for (const Ref<RunnerBehaviour>& runner : Pack::instance->runners) {
        const Transform& pose = runner->GetTransform();
        crowd.push_back({pose.Position().z - trap.GetTransform().Position().z,
                         pose.Forward().z * runner->movement->currentSpeed});
    }
    return crowd;
}

/// How many a firing that many seconds from now would catch, if they all keep their speed.
std::ptrdiff_t CatchAt(float seconds, const std::vector<Approach>& crowd, Strike strike) {
    const float opening = seconds + strike.delay;
    return std::ranges::count_if(crowd, [&](const Approach& runner) {
        return runner.position + runner.speed * opening <= ZONE_REACH &&
               runner.position + runner.speed * (opening + strike.duration) >= -ZONE_REACH;
    });
}

}  // namespace

bool IsBestMomentToFire(float tapSeconds) {
    const Ref<Trap> trap = Traps::instance->GetTrap();
    const Strike strike = StrikeOf(trap);
    const std::vector<Approach> crowd = WatchCrowd(*trap);
    const std::ptrdiff_t caught = CatchAt(tapSeconds, crowd, strike);

    // While waiting loses nobody, it brings the rest deeper into the zone.
    const float soon = tapSeconds + FORESIGHT_STEP;
    if (CatchAt(soon, crowd, strike) >= caught) return false;
    for (float later = soon; later < FORESIGHT; later += FORESIGHT_STEP) {
        if (CatchAt(later, crowd, strike) > caught) return false;
    }
    const auto waiting = std::ranges::count_if(
        crowd, [](const Approach& runner) { return runner.position < -ZONE_REACH && runner.speed < 1.0f; });
    return static_cast<float>(caught) >= HOPE * static_cast<float>(waiting);
}

}  // namespace Playtest
