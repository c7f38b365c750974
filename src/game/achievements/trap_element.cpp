/*
 * Fills one cell of the trap collection and keeps its colours in step with whether the trap is
 * locked. Loading gives the cell its trap and first level and leaves it locked; unlocking is a
 * separate call made afterwards. A click asks the save, not the cell, whether to tell the player
 * where the trap comes.
 */
#include "game/achievements/trap_element.h"

#include <fmt/format.h>

#include "engine/core/contains.h"
#include "game/catalogue/library.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/widgets/size_animation.h"

namespace Tollan {

void TrapElement::Reflect(Type<TrapElement>& type) {
    type.Field("sizeAnimation", &TrapElement::sizeAnimation);
    type.Field("rt", &TrapElement::rt);
    type.Field("background", &TrapElement::background);
    type.Field("img", &TrapElement::img);
    type.Field("mask", &TrapElement::mask);
    type.Field("txt", &TrapElement::txt);
    type.Field("textUnlockColor", &TrapElement::textUnlockColor);
    type.Field("textLockColor", &TrapElement::textLockColor);
    type.Field("backgroundUnlockColor", &TrapElement::backgroundUnlockColor);
    type.Field("backgroundLockColor", &TrapElement::backgroundLockColor);
    type.Field("maskUnlockColor", &TrapElement::maskUnlockColor);
    type.Field("maskLockColor", &TrapElement::maskLockColor);
    type.State("id", &TrapElement::id);
    type.State("where", &TrapElement::where);
    type.State("locked", &TrapElement::locked);
    type.State("highlighted", &TrapElement::highlighted);
    type.Method("Click", &TrapElement::Click);
    type.Method("Highlight", &TrapElement::Highlight);
    type.Method("UnHighlight", &TrapElement::UnHighlight);
}

// `Library::instance` must be set by now, and `at` throws for an index outside its traps. Locking
// comes last, so a cell that is loaded again loses an earlier unlock.
void TrapElement::Load(int trapIndex, int firstLevel) {
    id = trapIndex;
    where = firstLevel;
    GetObject().name = fmt::format("Trap{}", id);
    img->sprite = Library::instance->traps.at(id).sprite;
    txt->SetText(fmt::format("LVL {}", LevelNumber(where)));
    Lock();
}

void TrapElement::Click() {
    UnHighlight();
    // A trap in the saved collection is already won, so the click ends here with only the
    // highlight gone.
    if (Contains(Save::data->collection, id)) return;
    sizeAnimation->Play(true);
    InterfaceManager::instance->bannerMessage->Message(
        fmt::format("Unlocked at level {}", LevelNumber(where)), 2.0f);
}

// Lock and Unlock both come through here, so the flag and the four colours change together. Black
// tints the sprite down to a silhouette.
void TrapElement::SetLocked(bool value) {
    locked = value;
    background->color = locked ? backgroundLockColor : backgroundUnlockColor;
    img->color = locked ? Colors::BLACK : Colors::WHITE;
    txt->color = locked ? textLockColor : textUnlockColor;
    mask->color = locked ? maskLockColor : maskUnlockColor;
}

}  // namespace Tollan
