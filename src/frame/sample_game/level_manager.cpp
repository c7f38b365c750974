/*
 * Places the template that matches the saved level under the parent, at the start and on returning
 * to the menu. The old level is destroyed first, and the new one follows in a delayed call.
 */
#include "frame/sample_game/level_manager.h"

#include "engine/scene/instantiate.h"
#include "frame/sample_game/game_manager.h"

namespace Orvane::GameTemplate::Snippets {
namespace {

constexpr float SECONDS_TO_REBUILD = 0.01f;  ///< By then the old level has gone.

}  // namespace

void Library::Reflect(Type<Library>& type) {
    type.Field("m_Levels", &Library::m_Levels);
}

void LevelManager::Reflect(Type<LevelManager>& type) {
    type.Field("m_Parent", &LevelManager::m_Parent);
    type.Method("CreateLevel", &LevelManager::CreateLevel);
}

void LevelManager::Start() {
    StateManager::Instance()->UpdateStateChange.Add(this, &LevelManager::OnStateChange);
    CreateLevel();
}

void LevelManager::OnStateChange(State state) {
    // Closing the settings also enters the menu, but the level standing there is kept.
    if (state != State::MENU || StateManager::Instance()->previousState == State::SETTINGS) return;
    if (m_Parent->ChildCount() > 0) m_Parent->Child(0).GetObject().Destroy();
    // Two returns to the menu in quick succession would otherwise build two levels.
    CancelCalls("CreateLevel");
    CallLater("CreateLevel", SECONDS_TO_REBUILD);
}

void LevelManager::CreateLevel() {
    const std::vector<Ref<SceneObject>>& levels = Library::Instance()->m_Levels;
    if (levels.empty()) return Debug::LogError("[LEVEL MANAGER] There is no levels to load in LIBRARY", this);

    // The floor of 0 matters because the remainder below is unsigned. With 3 templates, a saved 7
    // picks index 1.
    const int level = std::max(GameManager::Instance()->data->level, 0);
    Instantiate(levels[level % levels.size()], GetTransform().Position(), Quaternion(), m_Parent);
}

}  // namespace Orvane::GameTemplate::Snippets
