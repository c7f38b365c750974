/*
 * Writes the saved level's number once on Start, so a later change does not reach the label.
 */
#include "game/screens/hud/level_text.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/save/counting.h"
#include "game/save/save.h"

namespace Tollan {

void LevelText::Start() {
    GetComponent<Label>()->SetText(fmt::format("LEVEL {}", LevelNumber(Save::data->level)));
}

}  // namespace Tollan
