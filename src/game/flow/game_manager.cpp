/*
 * Runs the game around the rounds: it connects the components at start, turns the loaded record
 * into a playable menu and switches between screens. Start subscribes to the pack and the level
 * and asks for the record; AfterLoad repairs it, hands it to the collection and the skins, and
 * ends in Menu, which builds the level. Screen changes go through ChangeState or
 * ReturnPreviousState, and both raise onStateChange. The current level index is kept in
 * Level::instance, apart from the level held in Save::data.
 */
#include "game/flow/game_manager.h"

#include <utility>

#include "engine/core/contains.h"
#include "game/achievements/achievements.h"
#include "game/achievements/collection_interface.h"
#include "game/camera/camera_controller.h"
#include "game/catalogue/library.h"
#include "game/course/level.h"
#include "game/crowd/pack.h"
#include "game/crowd/runner_behaviour.h"
#include "game/save/counting.h"
#include "game/save/data.h"
#include "game/save/record_repair.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/confettis.h"
#include "game/screens/popups/rated_pop_up.h"
#include "game/screens/popups/rating_android.h"
#include "game/skins/customization.h"
#include "game/traps/trap.h"
#include "mobile/analytics/zor_analytics.h"

namespace Tollan {
namespace {

using Orvane::MobileToolkit::Analytics::ZorAnalytics;

constexpr float FIRST_INITIALIZE_DELAY = 0.05f;  // By then every component has started.
// The countdown view uses this distance too; the orbit and the angles below belong to the centred
// view alone.
constexpr float MENU_DISTANCE = 50.0f;
constexpr float MENU_ORBIT = 0.2f;
const Vector3 MENU_ANGLES{45.0f, -45.0f, 0.0f};

}  // namespace

void GameManager::Reflect(Type<GameManager>& type) {
    type.Field("mysteryBoxProgression", &GameManager::mysteryBoxProgression);
    type.Field("minAudioBGM", &GameManager::minAudioBGM);
    type.Field("maxAudioBGM", &GameManager::maxAudioBGM);
    type.Field("stuckOnCameraPercentage", &GameManager::stuckOnCameraPercentage);
    type.Field("startLevelIndex", &GameManager::startLevelIndex);
    type.Field("startAtLevel", &GameManager::startAtLevel);
    type.Field("debug", &GameManager::debug);
    type.Field("hideCursor", &GameManager::hideCursor);
    type.Field("bonusLevelsIndex", &GameManager::bonusLevelsIndex);
    type.Field("ANDROID_RATE_URL", &GameManager::ANDROID_RATE_URL);

    // Save::data and gameData belong to no single manager, so no member pointer can name them.
    // Each entry gives a reader and a writer that ignore the manager they receive.
    type.State(
        "save", [](GameManager&) { return Save::data.Get(); },
        [](GameManager&, Data record) { Save::data = std::move(record); });
    type.State(
        "gameData", [](GameManager&) { return gameData.Get(); },
        [](GameManager&, GameData list) { gameData = std::move(list); });
    type.State("state", &GameManager::state);
    type.State("previousState", &GameManager::previousState);
    type.State("lost", &GameManager::lost);
    type.State("unactiveUI", &GameManager::unactiveUI);

    type.Method("Menu", &GameManager::Menu);
    type.Method("InMenu", &GameManager::InMenu);
    type.Method("Settings", &GameManager::Settings);
    type.Method("SkinMenu", &GameManager::SkinMenu);
    type.Method("ReturnPreviousState", &GameManager::ReturnPreviousState);
    type.Method("OnUnlockMysteryBox", &GameManager::OnUnlockMysteryBox);
    type.Method("RatingPopupAndroid", &GameManager::RatingPopupAndroid);
    type.Method("CameraInCenter", &GameManager::CameraInCenter);
    type.Method("CameraCountdown", &GameManager::CameraCountdown);
    // Start passes this same text to CallLater, so keep the two spellings alike.
    type.Method("Initialize", &GameManager::Initialize);
    type.Method("Play", &GameManager::Play);
    type.Method("RewardContinue", &GameManager::RewardContinue);
    type.Method("RequestContinue", &GameManager::RequestContinue);
    type.Method("Continue", &GameManager::Continue);
    type.Method("RequestNext", &GameManager::RequestNext);
    type.Method("RequestRestart", &GameManager::RequestRestart);
    type.Method("Next", &GameManager::Next);
    type.Method("Restart", &GameManager::Restart);
    type.Method("Previous", &GameManager::Previous);
    type.Method("PrepareSaveAndStore", &GameManager::PrepareSaveAndStore);
    type.Method("DeleteGameSave", &GameManager::DeleteGameSave);
    type.Method("Unlock", &GameManager::Unlock);
    type.Method("UnlockAllSkins", &GameManager::UnlockAllSkins);
    type.Method("IsConnected", &GameManager::IsConnected);
    type.Method("ToggleUI", &GameManager::ToggleUI);
    type.Method("GDPRAccept", &GameManager::GDPRAccept);
    type.Method("AfterConsent", &GameManager::AfterConsent);
    type.Method("RequestGDPRConsent", &GameManager::RequestGDPRConsent);
}

void GameManager::Menu() {
    Level& level = *Level::instance;
    // Tested each time the menu is built, so it also wins over the index that AfterLoad has just
    // taken from the record.
    if (startAtLevel) level.index = startLevelIndex;
    level.Load(level.index);
    CameraInCenter();
    InMenu();
}

void GameManager::Settings() {
    // Going through ChangeState again would make previousState SETTINGS as well, and
    // ReturnPreviousState could no longer leave. From MENU, two calls still leave previousState at
    // MENU.
    if (state == State::SETTINGS) return onStateChange.Raise(state);
    ChangeState(State::SETTINGS);
}

// Leaves previousState as it is, so a second call in a row stays put: WIN, then SETTINGS, returns
// to WIN both times.
void GameManager::ReturnPreviousState() {
    state = previousState;
    onStateChange.Raise(state);
}

void GameManager::OnUnlockMysteryBox() {
    // Emptied before the state changes, so that listeners to the change already read 0.
    Save::data->m_MysteryBoxPercentage = 0;
    ChangeState(State::MYSTERYBOX);
}

void GameManager::RatingPopupAndroid() {
    RatingAndroid::instance->ShowPopup();
}

void GameManager::CameraInCenter() {
    CameraController& rig = *CameraController::instance;
    rig.FocusOnJumpTo(Level::instance->GetLevelCenter(), MENU_DISTANCE, true);
    rig.rotationOffSet = MENU_ANGLES;
    // A win and a loss set speeds of their own; this puts the menu's back.
    rig.rotationSpeed = MENU_ORBIT;
    rig.Teleport();
}

void GameManager::CameraCountdown() {
    CameraController& rig = *CameraController::instance;
    rig.FocusOn(Level::instance->GetFirstSegment(), MENU_DISTANCE, false);
    rig.PlaceCameraInGame();
    rig.Teleport();
    // Comes last, so that the camera starts at the far end while its focus is already the first
    // segment.
    rig.GetTransform().SetPosition(Level::instance->GetLastSegment());
}

void GameManager::PrepareSaveAndStore() {
    // A pause or a quit can come before the record has loaded, and storing then would overwrite
    // the player's record. Pausing and resuming both lead here, as the flag of OnApplicationPause
    // is ignored.
    if (!Save::IsLoaded()) return;
    Save::data->version = Product::Version();
    Save::Store();
}

void GameManager::DeleteGameSave() {
    Save::Delete();
    // Takes the same path as the first start, so a record without traps or skins is given its
    // first ones and the menu is built again.
    Save::Load([this] { AfterLoad(); });
}

void GameManager::Unlock(int index) {
    // A trap already owned ends here, without confetti. UnlockTrapsOf relies on this when it
    // passes a whole layout: with {0, 2} owned, {0, 2, 5} announces only 5.
    if (!AddOnce(Save::data->collection, index)) return;
    InterfaceManager::instance->collectionInterface->Unlock(index);
    Confettis::instance->Play();
}

void GameManager::UnlockAllSkins() {
    Customization& customization = *InterfaceManager::instance->customization;
    // Emptied first, so that no earlier id is left over; the ids are positions in the library, 0
    // to 2 for three skins.
    Save::data->skins.clear();
    for (int id = 0; id < std::ssize(Library::instance->skins); ++id) customization.SystemUnlock(id);
    customization.Select(0);
    InterfaceManager::instance->bannerMessage->Message("All skins unlock!", 1.5f);
}

bool GameManager::IsLevelBonus(int index) const {
    return Contains(bonusLevelsIndex, index);
}

bool GameManager::IsConnected() const {
    return Device::Current().IsNetworkReachable();
}

void GameManager::Awake() {
    instance = this;
    // Must be done on waking, because Start checks the layouts against the library.
    gameData = GameData::Load();
}

void GameManager::Start() {
    // The library wakes after this manager, so its traps are counted here, before anything is built.
    gameData->CheckLayouts(Library::instance->traps.size());
    // The purse listens first, so that it holds the last kill when that kill wins the level.
    Pack::instance->onRunnerKilled.Add(&*Level::instance, &Level::AddKillToPurse);
    Pack::instance->onRunnerKilled.Add(this, &GameManager::OnRunnerKilled);
    Save::Load([this] { AfterLoad(); });
    ZorAnalytics::LogSessionStart();
    Device::Current().SetCursorVisible(!hideCursor);
    Level::instance->completed.Add(this, &GameManager::AskToRateIfDue);
    // Menu only builds and shows the level; this later call resets the score, the pack and the
    // traps for the first play.
    CallLater("Initialize", FIRST_INITIALIZE_DELAY);
}

// Holds one step of history. Both states are written before the event, so listeners see the new
// pair. Entering the same state twice makes them equal: Menu followed by Initialize gives MENU and
// MENU.
void GameManager::ChangeState(State next) {
    previousState = std::exchange(state, next);
    onStateChange.Raise(state);
}

void GameManager::AfterLoad() {
    // Comes before any use of the record, because its indices are used on these three lists, whose
    // sizes are the bounds.
    Repair(Save::data.Get(), {.traps = Library::instance->traps.size(),
                              .skins = Library::instance->skins.size(),
                              .achievements = Achievements::instance->achievementsData.size()});
    // SeedCollection reads this index, so it follows the record's level even when Menu then
    // switches to startLevelIndex.
    Level::instance->index = Save::data->level;
    if (Save::data->collection.empty()) SeedCollection();

    Achievements::instance->Load();
    InterfaceManager::instance->collectionInterface->Load();
    Customization& customization = *InterfaceManager::instance->customization;
    customization.Load();
    if (Save::data->skins.empty()) customization.SystemUnlock(0);
    customization.GrantEarnedSkins();
    customization.CheckIfCanBuy();
    Menu();
}

// Gives what a win on the current level would unlock: at index 0, the traps of index 1. Past the
// listed levels it takes the last one, so the list must not be empty. AddOnce drops repeats, and
// unlike Unlock it shows nothing on screen.
void GameManager::SeedCollection() {
    const LevelData* next = gameData->Find(AddCapped(Level::instance->index, 1));
    for (const int trap : (next ? *next : gameData->levels.back()).layout)
        AddOnce(Save::data->collection, trap);
}

void GameManager::AskToRateIfDue() {
    if (Level::instance->canShowRatePopup) RatedPopUp::AskRate();
}

}  // namespace Tollan
