/*
 * Shows one message at a time and times its exit. Message claims the banner through `used`, plays
 * the entry clip and starts LeaveAfter, which waits, plays the exit clip and frees the banner; the
 * two events mark both ends.
 */
#include "game/screens/popups/banner_message.h"

#include <utility>

namespace Tollan {

void BannerMessage::Reflect(Type<BannerMessage>& type) {
    type.Field("background", &BannerMessage::background);
    type.Field("phrase", &BannerMessage::phrase);
    type.Field("anim", &BannerMessage::anim);
    type.State("used", &BannerMessage::used);
    type.Method("Message", &BannerMessage::Message);
    type.Method("Show", &BannerMessage::Show);
    type.Method("Hide", &BannerMessage::Hide);
    type.Method("ClearEvents", &BannerMessage::ClearEvents);
}

void BannerMessage::Message(const std::string& message, float time) {
    // Tests and claims the banner in one step. A message that comes too early is lost, not queued.
    if (std::exchange(used, true)) return;
    Show();
    GetTransform().SetAsLastSibling();
    phrase->SetText(message);
    anim->Play("A_BannerMessage_Appear");
    StartRoutine(LeaveAfter(time));
    onAppear.Raise();
}

void BannerMessage::ClearEvents() {
    onAppear.Clear();
    onDisappear.Clear();
}

void BannerMessage::SetVisible(bool visible) {
    background->SetEnabled(visible);
    phrase->SetEnabled(visible);
}

Routine BannerMessage::LeaveAfter(float time) {
    constexpr std::string_view CLIP = "A_BannerMessage_Disappear";
    co_await Seconds(time);
    anim->Play(CLIP);
    // Freed as the exit clip starts, so a new message need not wait for it to finish.
    used = false;
    // Listeners hear of the end only after the clip, so at `time` plus the clip's length.
    co_await Seconds(anim->GetClip(CLIP)->Length());
    onDisappear.Raise();
}

}  // namespace Tollan
