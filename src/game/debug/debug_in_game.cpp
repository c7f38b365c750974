/*
 * Applies the typed numbers and the toggles to the save and the running game. Each number field is
 * emptied as it is read, so that applying again does not repeat it. Coins, skins and the interface
 * are settled before the level jump.
 */
#include "game/debug/debug_in_game.h"

#include <optional>

#include "engine/core/number_parsing.h"
#include "game/course/level.h"
#include "game/flow/game_manager.h"
#include "game/save/coins.h"
#include "game/save/save.h"

namespace Tollan {
namespace {

/// Empties the field, and gives its whole number if that is at least `least`.
std::optional<int> TakeNumber(InputField& field, int least) {
    const std::optional<int> number = TryParseInt(field.Text());
    field.SetText("");
    // An empty optional compares as less than any number, so text that does not parse fails this
    // test too.
    return number >= least ? number : std::nullopt;
}

}  // namespace

void DebugInGame::Reflect(Type<DebugInGame>& type) {
    type.Field("panel", &DebugInGame::panel);
    type.Field("lvl", &DebugInGame::lvl);
    type.Field("coins", &DebugInGame::coins);
    type.Field("removeUI", &DebugInGame::removeUI);
    type.Field("unlockSkin", &DebugInGame::unlockSkin);
    type.Method("ShowPanel", &DebugInGame::ShowPanel);
    type.Method("SetData", &DebugInGame::SetData);
}

void DebugInGame::SetData() {
    GameManager& game = *GameManager::instance;
    if (const std::optional<int> balance = TakeNumber(*coins, 0)) {
        Save::data->coins = *balance;
        Coins::Gain(0);
    }
    if (unlockSkin->IsOn()) game.UnlockAllSkins();
    game.ToggleUI(removeUI->IsOn());
    if (const std::optional<int> number = TakeNumber(*lvl, 1)) {
        // The tester counts levels from 1 and the save from 0: typing 5 saves 4 and sets the index
        // to 3, one behind the save, before `Next` runs.
        Save::data->level = *number - 1;
        Level::instance->index = Save::data->level - 1;
        game.Next();
    }
    panel->SetActive(false);
}

void DebugInGame::Start() {
    if (!GameManager::instance->IsDebugMode()) GetObject().Destroy();
}

}  // namespace Tollan
