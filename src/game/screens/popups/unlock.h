#pragma once

#include "engine/animation/animation.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// What the unlock popup says about one new thing.
struct UnlockAssetProfile {
    std::string title;
    std::string progression;
    std::string up;
    std::string middle;
    std::string down;
    std::shared_ptr<Sprite> image;
    std::string button = "COOL";
};

/// The popup that presents new things, one at a time. It belongs on an object that stays active, above
/// `holder`.
class Unlock : public Component {
public:
    static void Reflect(Type<Unlock>& type);

    /// Shows it after `delay` seconds, or queues it behind those that already wait.
    void Trigger(UnlockAssetProfile profile, float delay);
    void Trigger(std::vector<UnlockAssetProfile> profiles, float delay);
    /// Takes the first one off the queue, and shows this one.
    void Show(UnlockAssetProfile profile);
    /// Goes on to the next, or hides when none waits.
    void Close();
    void Hide();
    void CrossButtonDown();
    void MiddleButtonDown();
    void ClearClosedEvent() { closed.Clear(); }

    Ref<RectTransform> holder;
    Ref<Animation> anim;
    Ref<Image> unlockImage;
    Ref<Label> title;
    Ref<Label> progression;
    Ref<Label> up;
    Ref<Label> middle;
    Ref<Label> down;
    Ref<Label> buttonText;
    std::string thing;  ///< What it presents; "trap" makes it point out the collection.

    // Each forgets its listeners when raised.
    Event<> shown;
    Event<> hidden;
    Event<> closed;   ///< By the cross.
    Event<> clicked;  ///< The main button.

private:
    Routine ShowAfter(float delay);
    void ShowConfettis();
    void PointOutCollection();

    std::vector<UnlockAssetProfile> pile;  ///< Those that wait.
};

}  // namespace Tollan
