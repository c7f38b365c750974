#include "game/screens/popups/unlock.h"

#include "game/achievements/collection_interface.h"
#include "game/common/raise_once.h"
#include "game/feedback/sound_manager.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/confettis.h"

namespace Tollan {
namespace {

constexpr float CONFETTI_DELAY = 0.2f;
constexpr int TRAPS_OWNED_AT_HINT = 3;

}  // namespace

void Unlock::Reflect(Type<Unlock>& type) {
    type.Field("holder", &Unlock::holder);
    type.Field("anim", &Unlock::anim);
    type.Field("unlockImage", &Unlock::unlockImage);
    type.Field("title", &Unlock::title);
    type.Field("progression", &Unlock::progression);
    type.Field("up", &Unlock::up);
    type.Field("middle", &Unlock::middle);
    type.Field("down", &Unlock::down);
    type.Field("buttonText", &Unlock::buttonText);
    type.Field("thing", &Unlock::thing);
    type.Method("Close", &Unlock::Close);
    type.Method("Hide", &Unlock::Hide);
    type.Method("CrossButtonDown", &Unlock::CrossButtonDown);
    type.Method("MiddleButtonDown", &Unlock::MiddleButtonDown);
    type.Method("ClearClosedEvent", &Unlock::ClearClosedEvent);
    type.Method("ShowConfettis", &Unlock::ShowConfettis);
}

void Unlock::Trigger(UnlockAssetProfile profile, float delay) {
    Trigger(std::vector{std::move(profile)}, delay);
}

void Unlock::Trigger(std::vector<UnlockAssetProfile> profiles, float delay) {
    const bool isFirst = pile.empty();
    pile.insert(pile.end(), profiles.begin(), profiles.end());
    if (!isFirst || pile.empty()) return;
    if (delay > 0.0f) {
        StartRoutine(ShowAfter(delay));
    } else {
        Show(pile.front());
    }
}

void Unlock::Show(UnlockAssetProfile profile) {
    if (!pile.empty()) pile.erase(pile.begin());
    holder->GetObject().SetActive(true);
    GetTransform().SetAsLastSibling();
    anim->Play();
    SoundManager::PlaySound(Sound::Popup);

    title->SetText(profile.title);
    progression->SetText(profile.progression);
    up->SetText(profile.up);
    middle->SetText(profile.middle);
    down->SetText(profile.down);
    buttonText->SetText(profile.button);
    unlockImage->sprite = profile.image;

    RaiseOnce(shown);
    CallLater("ShowConfettis", CONFETTI_DELAY);
}

void Unlock::Close() {
    if (!pile.empty()) return Show(pile.front());
    if (thing == "trap") PointOutCollection();
    Hide();
}

void Unlock::Hide() {
    holder->GetObject().SetActive(false);
    RaiseOnce(hidden);
}

void Unlock::CrossButtonDown() {
    RaiseOnce(closed);
    Close();
    SoundManager::PlaySound(Sound::ReturnButton);
}

void Unlock::MiddleButtonDown() {
    Close();
    RaiseOnce(clicked);
    SoundManager::PlaySound(Sound::EquipButton);
}

Routine Unlock::ShowAfter(float delay) {
    co_await Seconds(delay);
    if (!pile.empty()) Show(pile.front());
}

void Unlock::ShowConfettis() {
    Confettis::instance->Play();
}

void Unlock::PointOutCollection() {
    if (std::ssize(Save::data->collection) != TRAPS_OWNED_AT_HINT || Save::data->hasSeenCollection) return;
    InterfaceManager::instance->collectionInterface->Show();

    BannerMessage& banner = *InterfaceManager::instance->bannerMessage;
    banner.onDisappear.Add(this, [&banner] {
        InterfaceManager::instance->collectionInterface->Hide();
        banner.ClearEvents();
    });
    banner.Message("You unlocked a new trap!", 2.5f);
}

}  // namespace Tollan
