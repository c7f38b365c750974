#pragma once

#include "engine/animation/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// The game's one toast.
class BannerMessage : public Component {
public:
    static void Reflect(Type<BannerMessage>& type);

    /// Shows it for `time` seconds. It is dropped while another is up.
    void Message(const std::string& message, float time);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void ClearEvents();

    Ref<Image> background;
    Ref<Label> phrase;
    Ref<Animation> anim;  ///< Has the clips "A_BannerMessage_Appear" and "A_BannerMessage_Disappear".

    bool used = false;  ///< A message is up, and has not begun to leave.
    Event<> onAppear;
    Event<> onDisappear;

private:
    void SetVisible(bool visible);
    Routine LeaveAfter(float time);
};

}  // namespace Tollan
