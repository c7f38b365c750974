/*
 * Builds the course as a row of segments with one trap each, and keeps segments, currentSegment
 * and the list in Traps in step. Load clears the old course, adds a segment for each entry of the
 * layout and marks the last one as the end. Initialize readies a play on that course, and
 * NextSegment moves along the row until the last segment. Bonus lengthens a course already in
 * play. The sky follows index, while a win or a loss swaps it through events.
 */
#include "game/course/level.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "game/camera/camera_controller.h"
#include "game/catalogue/library.h"
#include "game/common/discard.h"
#include "game/course/game_data.h"
#include "game/course/segment.h"
#include "game/crowd/pack.h"
#include "game/flow/game_manager.h"
#include "game/flow/state.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/traps/trap.h"
#include "game/traps/traps.h"

namespace Tollan {
namespace {

void ShowSky(const std::shared_ptr<Material>& sky) {
    Atmosphere::Current().skybox = sky;
}

}  // namespace

void Level::Reflect(Type<Level>& type) {
    type.Field("coinGainByRunner", &Level::coinGainByRunner);
    type.State("index", &Level::index);
    type.State("segments", &Level::segments);
    type.State("currentSegment", &Level::currentSegment);
    type.State("isInLevelBonus", &Level::isInLevelBonus);
    type.State("canShowRatePopup", &Level::canShowRatePopup);
    type.State("skyboxIndex", &Level::skyboxIndex);
    type.State("playing", &Level::playing);
    type.State("coins", &Level::coins);
    type.State("storedCoins", &Level::storedCoins);
    type.State("targetCoins", &Level::targetCoins);
    type.State("fillUpCoins", &Level::fillUpCoins);
    type.State("coinsMultiplicator", &Level::coinsMultiplicator);
    type.Method("Load", &Level::Load);
    type.Method("Add", &Level::Add);
    type.Method("ResetEnd", &Level::ResetEnd);
    type.Method("Next", &Level::Next);
    type.Method("Previous", &Level::Previous);
    type.Method("Initialize", &Level::Initialize);
    type.Method("NextSegment", &Level::NextSegment);
    type.Method("Bonus", &Level::Bonus);
    type.Method("CollectCoins", &Level::CollectCoins);
}

// Draws a trap per slot, so a normal layout may hold duplicates. A bonus layout draws once and
// copies: a first draw of 7 with length 5 gives 7, 7, 7, 7, 7.
std::vector<int> Level::GenerateLayout(int length, bool isBonusLevel) {
    std::vector<int> layout;
    while (std::ssize(layout) < length) {
        const bool repeats = isBonusLevel && !layout.empty();
        layout.push_back(repeats ? layout.front() : Library::instance->GetRandomAvailableTrapIndex());
    }
    return layout;
}

std::vector<int> Level::GenerateRandomIntArray(int length, int min, int max) {
    std::vector<int> numbers;
    while (std::ssize(numbers) < length) numbers.push_back(Random::Range(min, max));
    return numbers;
}

// The layout comes from id, but ResetEnd chooses the sky from index, so index has to be set first,
// as Browse does.
void Level::Load(int id) {
    loaded.Raise();
    Traps::instance->Clear();
    Clear();

    // Indices 4, 9 and 14 are bonus levels, since each leaves 4 when divided by 5.
    isInLevelBonus = id % BONUS_LEVEL_REPETITION == BONUS_LEVEL_MODULO;
    canShowRatePopup = id == SHOW_RATE_POPUP_INDEX;
    const LevelData* listed = GameManager::gameData->Find(id);
    // The conditional yields a temporary vector, a copy when the level is listed, and the loop
    // keeps it alive to its end.
    for (const int trap : listed ? listed->layout : GenerateLayout(TRAP_PER_LEVEL_MAX, isInLevelBonus))
        Add(trap);
    ResetEnd();
}

void Level::Add(int id) {
    const Ref<SceneObject>& trapTemplate = Library::instance->traps.at(id).trapTemplate;
    // The size is read before the push, and the half puts the segment in the middle of its
    // stretch: the first lies at 5, the second at 15, the third at 25.
    const Vector3 position = Axis::FORWARD * Segment::LENGTH * (static_cast<float>(segments.size()) + 0.5f);
    const Ref<SceneObject> segment =
        Instantiate(Library::instance->segmentTemplate, position, Quaternion(), GetTransform());
    segments.push_back(segment->GetComponent<Segment>());

    const Ref<SceneObject> trap = Instantiate(
        trapTemplate, position, trapTemplate->GetTransform().LocalRotation(), segment->GetTransform());
    Traps::instance->list.push_back(trap->GetComponent<Trap>());
}

// Add leaves the earlier ends alone, so this has to follow it; a segment that is no longer the
// last loses its finish line here.
void Level::ResetEnd() {
    ChooseSky();
    for (const Ref<Segment>& segment : segments) {
        if (segment == segments.back()) {
            segment->MakeEnd();
        } else {
            segment->MakeDefault();
        }
    }
}

void Level::Clear() {
    // Walks a copy of the children, since discarding one may change the list.
    for (Transform* child : std::vector(GetTransform().Children())) Discard(child->GetObject());
    segments.clear();
    currentSegment = 0;
    fillUpCoins = false;
}

void Level::Initialize() {
    ResetPurse();
    currentSegment = 0;
    InterfaceManager::instance->levelNbrText->SetText(fmt::format("LEVEL {}", LevelNumber(index)));
    ChooseSky();
    playing = true;
}

void Level::NextSegment() {
    // On the last segment nothing moves and no event is raised: with five segments, 4 + 1 reaches
    // 5.
    if (currentSegment + 1 >= std::ssize(segments)) return;
    ++currentSegment;
    Traps::instance->Next();
    Traps::instance->Desactivate();
    trapPassed.Raise();
}

void Level::Bonus(int id) {
    // The new segment must exist before NextSegment, which does nothing on the last one.
    Add(id);
    ResetEnd();
    // Pack::Update does not move the crowd on while the game counts as lost.
    GameManager::instance->SetLost(false);
    NextSegment();
    Pack::instance->SendToNextSegment();
    Pack::instance->sending = true;
    CameraController::instance->Teleport();
}

void Level::Complete() {
    completed.Raise();
    End();
}

void Level::End() {
    playing = false;
    ended.Raise();
}

Segment& Level::GetCurrentSegment() const {
    return *segments.at(currentSegment);
}

Vector3 Level::GetFirstSegment() const {
    return segments.at(0)->GetTransform().Position();
}

Vector3 Level::GetLastSegment() const {
    // On an empty course size() - 1 wraps to a huge index, which makes at() throw.
    return segments.at(segments.size() - 1)->GetTransform().Position();
}

void Level::Start() {
    completed.Add(this, [] { ShowSky(Library::instance->winSkybox); });
    lost.Add(this, [] { ShowSky(Library::instance->loseSkybox); });
    GameManager::instance->onStateChange.Add(this, [this](State state) { playing = state == State::INGAME; });
    Save::onStoring->Add(this, &Level::AddOwedCoins);
}

void Level::Browse(int step) {
    const int last = static_cast<int>(GameManager::gameData->levels.size()) - 1;
    const int wanted = AddCapped(index, step);
    // With 20 levels, 19 + 1 goes to 0 and 0 - 1 goes to 19.
    index = wanted > last ? 0 : wanted < 0 ? last : wanted;
    Load(index);
    GameManager::instance->CameraInCenter();
}

void Level::ChooseSky() {
    const Library& library = *Library::instance;
    // A bonus level leaves skyboxIndex at its former value.
    if (GameManager::instance->IsLevelBonus(index)) return ShowSky(library.m_bonusSkyBox);
    skyboxIndex = library.SkyboxIndexOf(index);
    ShowSky(library.initialSkybox.at(skyboxIndex));
}

}  // namespace Tollan
