/*
 * Shows the passing pieces that lie over a screen: messages, the pointing hand, the dimming
 * filter, toasts, hints and praise for combos. Stacking is done through sibling order, where a
 * later sibling is drawn over an earlier one. Hints and fading texts are fresh copies of
 * templates, while the other pieces are single shared objects that are switched on or moved.
 */
#include "game/screens/interface_manager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/scene/instantiate.h"
#include "game/catalogue/library.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/widgets/fading_up_text.h"
#include "game/screens/widgets/image_lerp_color.h"
#include "game/screens/widgets/size_animation.h"

namespace Tollan {
namespace {

struct Praise {
    float leastShare;  ///< Of the whole crowd.
    float fontSize;
    const char* word;
};

// Sorted from the greatest share down, because BeginCelebration takes the first row that fits. In
// the opposite order, every combo from a quarter up would get "NICE!".
constexpr Praise PRAISES[] = {
    {0.75f, 90.0f, "INCREDIBLE!"}, {0.5f, 70.0f, "AWESOME!"}, {0.25f, 50.0f, "NICE!"}};

}  // namespace

void InterfaceManager::Message(const std::string& text) {
    messageHolder->SetActive(true);
    messageText->SetText(text);
}

void InterfaceManager::Hand(Vector2 where, bool animated) {
    handHolder->SetActive(true);
    handRectTranform->SetLocalPosition(Vector3(where, 0.0f));
    handHolder->GetTransform().SetAsLastSibling();
    if (animated) handSizeAnimation->Play(true);
}

void InterfaceManager::Highlight(const Ref<Transform>& element) {
    // The filter goes to the top first and the element then goes above it. The other way round,
    // the element would be dimmed too.
    filterHolder->GetTransform().SetAsLastSibling();
    element->SetAsLastSibling();
    filterImageLerpColor->Set(Library::instance->filterColor, false);
}

// Puts the filter behind its siblings as well as fading it. The element that was highlighted keeps
// its place on top.
void InterfaceManager::Unhighlight() {
    filterHolder->GetTransform().SetAsFirstSibling();
    filterImageLerpColor->Set(Library::instance->transparent, false);
}

void InterfaceManager::HideAll() {
    messageHolder->SetActive(false);
    filterHolder->SetActive(false);
    coinsLevelObject->SetActive(false);
}

void InterfaceManager::NotConnectedToaster() {
    SizeAnimation& toast = *notConnectedToaster;
    toast.GetTransform().SetAsLastSibling();
    toast.Clean();
    toast.GetObject().SetActive(true);
    toast.Play(true);
    toast.onAnimationEnd.Add(&toast, [&toast] {
        toast.Clean();
        toast.GetObject().SetActive(false);
    });
}

void InterfaceManager::ReportVideoError() {
    bannerMessage->Message("Video error, try again", 3.0f);
}

void InterfaceManager::FadingUpText(const std::string& t) {
    FadingUpText(t, Vector2(canvas->Position()));
}

void InterfaceManager::FadingUpText(const std::string& t, Vector2 pos) {
    // The qualified name is needed: inside this class, plain FadingUpText means the method and not
    // the component.
    Instantiate(fadingText, GetTransform())->GetComponent<Tollan::FadingUpText>()->Set(t, pos);
}

Ref<SceneObject> InterfaceManager::Hint(const Ref<Transform>& t, Vector3 offset) {
    const Ref<SceneObject> hint = Instantiate(hintTemplate, t);
    // The offset is added to the local position the copy already has: (0, 10, 0) with an offset of
    // (5, 0, 0) gives (5, 10, 0).
    hint->GetTransform().SetLocalPosition(hint->GetTransform().LocalPosition() + offset);
    return hint;
}

void InterfaceManager::PlayTransition() {
    animationTransition->Play();
}

void InterfaceManager::Celebration(float count, float max) {
    if (const auto word = BeginCelebration(count, max))
        celebrationText->SetText(fmt::format("X {} KILLS  \n{}", count, *word));
}

// Sets the font size but leaves the text to the caller, since the callers word it differently. For
// 6 of 10 the share is 0.6, which misses 0.75 but reaches 0.5, so the word is "AWESOME!" at size
// 70. Zero of zero is not a number, fails each comparison and gives nothing.
std::optional<std::string> InterfaceManager::BeginCelebration(float count, float max) {
    if (celebrationAnimation->IsPlaying("A_Celebration")) return std::nullopt;
    for (const Praise& praise : PRAISES) {
        if (count / max >= praise.leastShare) {
            celebrationHolder->SetActive(true);
            celebrationAnimation->Play();
            celebrationText->fontSize = praise.fontSize;
            return praise.word;
        }
    }
    return std::nullopt;
}

}  // namespace Tollan
