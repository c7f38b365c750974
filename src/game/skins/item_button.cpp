/*
 * Shows one skin as a cell and answers clicks on it. Load ties the cell to an id, paints it
 * through Refresh and, while the skin is unowned, waits for its achievement to pass the win to
 * Customization::TryUnlock. Ownership is not kept here but read from the save on each query, so
 * the cell has to be repainted when the record changes.
 */
#include "game/skins/item_button.h"

#include <fmt/format.h>

#include "engine/core/contains.h"
#include "foundation/extensions/color_extensions.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievements.h"
#include "game/catalogue/library.h"
#include "game/feedback/sound_manager.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/widgets/size_animation.h"
#include "game/skins/customization.h"

namespace Tollan {

void ItemButton::Reflect(Type<ItemButton>& type) {
    type.Field("preview", &ItemButton::preview);
    type.Field("check", &ItemButton::check);
    type.Field("background", &ItemButton::background);
    type.Field("lockImage", &ItemButton::lockImage);
    type.Field("sizeAnimation", &ItemButton::sizeAnimation);
    type.Field("backgroundLock", &ItemButton::backgroundLock);
    type.Field("button", &ItemButton::button);
    type.State("id", &ItemButton::id);
    type.Method("Click", &ItemButton::Click);
}

void ItemButton::Load(int index) {
    id = index;
    GetObject().name = fmt::format("Skin{}", id);
    Refresh();
    Achievement* achievement = Achievements::instance->GetAchievementOfSkin(id);
    // The id is read when the achievement fires, not when the listener is added.
    if (achievement && !IsOwned())
        achievement->onUnlocked.Add(this, [this] { Customization::instance->TryUnlock(id); });
}

void ItemButton::Refresh() {
    Unselect();
    preview->sprite = Library::instance->skins.at(id).sprite;
    if (IsOwned()) {
        Unlock();
    } else {
        Lock();
    }
}

void ItemButton::Unlock() {
    background->color = Library::instance->ownedItemBackgroundColor;
    preview->color = Colors::WHITE;
    lockImage->SetActive(false);
}

void ItemButton::Lock() {
    // Zero alpha hides the background, and the preview below gets the same, which leaves the lock
    // image to stand for the skin.
    background->color =
        Orvane::ColorExtensions::SetAlpha(Library::instance->unownedItemBackgroundColor, 0.0f);
    preview->color = {0.5f, 0.5f, 0.5f, 0.0f};
    lockImage->SetActive(true);
}

void ItemButton::Highlight() {
    // Only the background changes, so Refresh, Lock or Unlock must follow to bring back the normal
    // look.
    background->color = Library::instance->hightlightItemBackgroundColor;
}

void ItemButton::ShowPartialWin() {
    // Uses the colour with its own alpha, which Lock had replaced with zero, so the background can
    // show during the pulse.
    background->color = Library::instance->unownedItemBackgroundColor;
    sizeAnimation->Play(true);
}

// A locked skin without an achievement does nothing when clicked.
void ItemButton::Click() {
    if (IsOwned()) {
        Customization::instance->Select(id);
        SoundManager::PlaySound(Sound::EquipButton);
    } else if (const Achievement* achievement = Achievements::instance->GetAchievementOfSkin(id)) {
        InterfaceManager::instance->bannerMessage->Message(achievement->data->text, 3.0f);
    }
}

bool ItemButton::IsOwned() const {
    return Contains(Save::data->skins, id);
}

}  // namespace Tollan
