/*
 * Spawns the crowd, sends it in batches to the end of the current segment and moves the level on
 * when it has arrived. Update first waits for the crowd to stand still and then activates the
 * trap; after that, while sending is on, batches leave. Once every runner is sent and has stopped,
 * the level goes to its next segment and the wait starts again. The sent flag of each runner
 * carries this cycle, and a removed runner moves from runners to fallens until Clear.
 */
#include "game/crowd/pack.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "game/camera/camera_controller.h"
#include "game/catalogue/library.h"
#include "game/catalogue/skin.h"
#include "game/common/discard.h"
#include "game/course/game_data.h"
#include "game/course/level.h"
#include "game/course/segment.h"
#include "game/crowd/emotion_renderer.h"
#include "game/crowd/movement.h"
#include "game/crowd/runner_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/traps/traps.h"

namespace Tollan {
namespace {

constexpr float CLAP_SECONDS = 6.0f;
constexpr float RUSH_DISTANCE = 30.0f;
const Vector3 RUSH_ANGLES{25.0f, -100.0f, 0.0f};

Vector3 SegmentEnd() {
    return Level::instance->GetCurrentSegment().end->GetTransform().Position();
}

}  // namespace

void Pack::Reflect(Type<Pack>& type) {
    type.Base<Difficulty>();
    type.Field("runnerTemplate", &Pack::runnerTemplate);
    type.Field("spawnPoint", &Pack::spawnPoint);
    type.Field("settings", &Pack::settings);
    type.Field("overriders", &Pack::overriders);
    type.Field("maxRunnerWithEmotions", &Pack::maxRunnerWithEmotions);
    type.Field("range", &Pack::range);
    type.State("count", &Pack::count);
    type.State("runners", &Pack::runners);
    type.State("fallens", &Pack::fallens);
    type.State("sending", &Pack::sending);
    type.State("waitingForAll", &Pack::waitingForAll);
    type.State("timer", &Pack::timer);
    type.State("material", &Pack::material);
    type.State("materialBurned", &Pack::materialBurned);
    type.Method("Initialize", &Pack::Initialize);
    type.Method("Clear", &Pack::Clear);
    type.Method("SetMaterial", &Pack::SetMaterial);
    type.Method("Activate", &Pack::Activate);
    type.Method(
        "Send", +[](Pack& pack, int runnerCount, float speed) { pack.Send(runnerCount, speed); });
    type.Method("SendToNextSegment", &Pack::SendToNextSegment);
    type.Method("OnTrapEnded", &Pack::OnTrapEnded);
    type.Method("FreezeAll", &Pack::FreezeAll);
    type.Method("UnFreezeAll", &Pack::UnFreezeAll);
    type.Method("Genocide", &Pack::Genocide);
    type.Method("GetTotalCount", &Pack::GetTotalCount);
}

Vector3 Pack::RandGroundVectorInRange(float x, float z) {
    return {Random::Range(-x, x), 0.0f, Random::Range(-z, z)};
}

void Pack::Initialize() {
    Clear();
    waitingForAll = false;
    sending = false;
    // The materials must exist before Spawn hands one to each runner.
    SetMaterial();

    const int levelIndex = Level::instance->index;
    const LevelData* listed = GameManager::gameData->Find(levelIndex);
    count = listed ? listed->runnerCount : GENERATED_LEVEL_COUNT;
    // Overwrites just the Difficulty part of this object.
    static_cast<Difficulty&>(*this) = DifficultyAt(levelIndex);

    while (std::ssize(runners) < count) runners.push_back(Spawn());
    // Without Load a runner's emoticons stay hidden, so a crowd over the limit shows none.
    if (count > maxRunnerWithEmotions) return;
    for (const Ref<RunnerBehaviour>& runner : runners) runner->emotions->Load();
}

void Pack::Clear() {
    for (auto* group : {&runners, &fallens}) {
        // Each list is emptied before its runners are discarded, so nothing that runs meanwhile
        // finds them in it.
        for (const Ref<RunnerBehaviour>& runner : std::exchange(*group, {})) {
            if (runner) Discard(runner->GetObject());
        }
    }
}

void Pack::SetMaterial() {
    if (!material) CreateMaterials();
    const Skin& skin = Library::instance->skins.at(Save::data->skin);
    // Spawned runners share this one material, so the whole crowd changes at once.
    material->SetMainTexture(skin.texture);
    if (skin.colorOn) material->SetColor(skin.color);
    materialBurned->SetMainTexture(skin.texture);
}

void Pack::Send(float percentage, float speed) {
    // percentage is a fraction of all in runners, sent or not, and the extra one keeps a small
    // share from sending nobody: 20 runners at 0.25 give 5 + 1 = 6.
    Send(AddCapped(RoundToInt(static_cast<float>(runners.size()) * percentage), 1), speed);
}

void Pack::Send(int runnerCount, float speed) {
    for (const Ref<RunnerBehaviour>& runner : runners) {
        if (runnerCount <= 0) return;
        // Those already sent do not use up the count.
        if (runner->sent) continue;
        Send(*runner, speed);
        --runnerCount;
    }
}

void Pack::Send(RunnerBehaviour& runner, float speed) {
    runner.movement->MoveTo(SegmentEnd() + RandGroundVectorInRange(range, range), speed);
    runner.sent = true;
    runner.anim->SetBool("Dancing", false);
    runner.anim->SetBool("Cheering", false);
}

void Pack::SendToNextSegment() {
    // Clearing the flags moves nobody yet; Update first waits for the crowd to stand still.
    for (const Ref<RunnerBehaviour>& runner : runners) runner->sent = false;
    waitingForAll = true;
}

void Pack::OnTrapEnded() {
    if (runners.empty()) return;
    // The float picks the overload that takes a share, so everyone left goes; an int 1 would send
    // one runner.
    Send(1.0f, Random::Range(minSpeed, maxSpeed));
    CameraController::instance->FocusOn(SegmentEnd(), RUSH_DISTANCE, true);
    CameraController::instance->rotationOffSet = RUSH_ANGLES;
}

void Pack::FreezeAll() {
    for (const Ref<RunnerBehaviour>& runner : runners) runner->Freeze();
}

void Pack::UnFreezeAll() {
    for (const Ref<RunnerBehaviour>& runner : runners) runner->UnFreeze();
}

void Pack::Genocide() {
    // Walks a copy, as a runner that dies may be erased from runners by RemoveRunner.
    for (const Ref<RunnerBehaviour>& runner : std::vector(runners)) runner->Damage();
}

// Lists and count are settled before the event, so listeners see the crowd without this runner.
void Pack::RemoveRunner(RunnerBehaviour& runner) {
    std::erase(runners, Ref<RunnerBehaviour>(runner));
    fallens.emplace_back(runner);
    ++announcedKills;
    onRunnerKilled.Raise();
}

bool Pack::IsAllRunnerSent() const {
    // Both this and IsAllRunnerStopped are true for an empty crowd, so Update tests for one
    // separately.
    return std::ranges::all_of(runners, [](const auto& runner) { return runner->sent; });
}

bool Pack::IsAllRunnerStopped() const {
    return std::ranges::none_of(runners, [](const auto& runner) { return runner->movement->IsMoving(); });
}

void Pack::Start() {
    GameManager::instance->onRunnerPassed.Add(this, &Pack::CheerFor);
    if (!material) CreateMaterials();
}

void Pack::Update() {
    if (waitingForAll) {
        waitingForAll = !IsAllRunnerStopped();
        if (!waitingForAll) Traps::instance->Activate();
    } else if (sending) {
        SendBatchWhenDue();
    }

    // A runner sent at a positive speed counts as moving at once, so it is not taken for arrived
    // in the frame it sets off.
    if (runners.empty() || GameManager::instance->HasLost() || !IsAllRunnerSent() || !IsAllRunnerStopped())
        return;
    Level::instance->NextSegment();
    SendToNextSegment();
}

Difficulty Pack::DifficultyAt(int levelIndex) const {
    // The first override for the level wins, and settings are needed only when there is none.
    for (const std::shared_ptr<PackSettingsOverrider>& overrider : overriders) {
        if (overrider && overrider->level == levelIndex) return *overrider;
    }
    if (!settings) throw std::logic_error("the crowd has no settings");
    return settings->At(levelIndex);
}

void Pack::CreateMaterials() {
    const std::shared_ptr<Material>& original = Library::instance->runnerMaterial;
    // Works on copies, so that skins do not recolour the library's own material.
    material = original ? original->Copy() : std::make_shared<Material>();
    materialBurned = material->Copy();
    materialBurned->SetColor(Library::instance->burnedColor);
}

Ref<RunnerBehaviour> Pack::Spawn() const {
    const Vector3 position = spawnPoint->Position() + RandGroundVectorInRange(range, range);
    const Ref<RunnerBehaviour> runner =
        Instantiate(runnerTemplate, position, spawnPoint->Rotation())->GetComponent<RunnerBehaviour>();
    runner->rendererMesh->SetSharedMaterial(material);
    return runner;
}

void Pack::SendBatchWhenDue() {
    if (timer > 0.0f) {
        timer -= Time::Delta();
        return;
    }
    // minRate and maxRate are seconds between batches, not batches a second: a draw of 1.5 means a
    // wait of about 1.5 s.
    timer = Random::Range(minRate, maxRate);
    const float share = Random::Range(minPercentage, maxPercentage);
    const float speed = Random::Range(minSpeed, maxSpeed);
    Send(share, speed);
}

void Pack::CheerFor(RunnerBehaviour& winner) {
    sending = false;
    for (const Ref<RunnerBehaviour>& runner : runners) {
        if (runner.Get() == &winner) continue;
        runner->Cheer();
        // Shows only on runners whose emotions have been loaded, as Initialize does for a small
        // crowd.
        runner->emotions->Show("clap", CLAP_SECONDS);
        runner->GetTransform().SetForward(winner.GetTransform().Position() -
                                          runner->GetTransform().Position());
    }
}

}  // namespace Tollan
