/*
 * Now and then makes a runner hit the camera's lens. A trap's trigger starts a routine that draws
 * a chance; on success the shared RunnerStuckOnCamera plays a random flight, shows the crack and
 * displays the runner's body in the crowd's material. The shake and the sound wait for a separate
 * call at the moment of impact.
 */
#include "game/camera/runner_stuck_on_camera.h"

#include <utility>

#include "engine/core/random.h"
#include "game/camera/screen_shake.h"
#include "game/common/draw_one.h"
#include "game/crowd/pack.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/interface_manager.h"
#include "game/screens/widgets/choose_random_sprite.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {
namespace {

constexpr float SECONDS_BETWEEN_CHANCES = 2.0f;
constexpr float IMPACT_INTENSITY = 0.5f;
constexpr float IMPACT_SECONDS = 1.0f;
const Vector2Int CRACK_SPREAD{200, 500};

void CrackLens() {
    SceneObject& crack = *InterfaceManager::instance->crackCamera;
    crack.SetActive(true);
    crack.GetComponent<ChooseRandomSprite>()->SelectSprite();
    const int x = Random::Range(-CRACK_SPREAD.x, CRACK_SPREAD.x);
    const int y = Random::Range(-CRACK_SPREAD.y, CRACK_SPREAD.y);
    crack.GetTransform().SetLocalPosition(Vector3(x, y, 0));
    crack.GetComponent<Animation>()->Play();
}

}  // namespace

void RenderRunnerCamera::Reflect(Type<RenderRunnerCamera>& type) {
    type.Field("renderer", &RenderRunnerCamera::renderer);
    type.Method("UpdateRunnerSkin", &RenderRunnerCamera::UpdateRunnerSkin);
}

void RenderRunnerCamera::UpdateRunnerSkin() {
    renderer->SetSharedMaterial(Pack::instance->material);
}

void RunnerStuckOnCamera::Reflect(Type<RunnerStuckOnCamera>& type) {
    type.Field("anim", &RunnerStuckOnCamera::anim);
    type.Field("renderRunner", &RunnerStuckOnCamera::renderRunner);
    type.Method("StuckRunnerOnCamera", &RunnerStuckOnCamera::StuckRunnerOnCamera);
    type.Method("ShakeCameraAtContact", &RunnerStuckOnCamera::ShakeCameraAtContact);
}

void RunnerStuckOnCamera::StuckRunnerOnCamera() {
    // DrawOne throws for an empty list. A null entry merely skips the flight, and the crack and
    // the body still appear.
    if (const std::shared_ptr<AnimationClip>& flight = DrawOne(anim)) animation->Play(flight->ShortName());
    CrackLens();
    renderRunner->GetObject().SetActive(true);
    renderRunner->UpdateRunnerSkin();
}

void RunnerStuckOnCamera::ShakeCameraAtContact() {
    ScreenShake::instance->Shake(IMPACT_INTENSITY, IMPACT_SECONDS);
    SoundManager::PlaySound(Sound::ImpactRunnerCamera);
}

void RunnerStuckOnCamera::Start() {
    animation = GetComponent<Animation>();
}

void TrapStuckRunnerCamera::Start() {
    triggerTrap = GetComponent<TriggerTrap>();
    if (!triggerTrap) return;
    triggerTrap->onTriggerTrapEnter.Add(this, [this] {
        // Closing the gate before the routine starts keeps others who enter in the same rush from
        // drawing too.
        if (std::exchange(canCallStuckCamera, false)) StartRoutine(TakeChance());
    });
}

Routine TrapStuckRunnerCamera::TakeChance() {
    // The draw gives 0 to 99, so a percentage of 30 wins on 30 values out of 100, 0 never wins and
    // 100 always does.
    if (Random::Range(0, 100) < GameManager::instance->GetStuckOnCameraPercentage())
        RunnerStuckOnCamera::instance->StuckRunnerOnCamera();
    // The wait follows a lost draw as well, so one trap draws at most once in this time.
    co_await Seconds(SECONDS_BETWEEN_CHANCES);
    canCallStuckCamera = true;
}

}  // namespace Tollan
