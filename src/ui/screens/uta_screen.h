#pragma once

#include <string>

#include "foundation/orvane.h"
#include "ui/screens/uta_director.h"

namespace Orvane::UI::TimelineAnimations {

class UTAController;

/// A screen that comes and goes by two animations.
class UTAScreen : public Component {
public:
    static void Reflect(Type<UTAScreen>& type);

    const std::string& ScreenName() const { return GetObject().name; }

    void Show();
    /// Unlike `Show()`, it leaves activating the screen to the animation or the caller.
    void Show(UTADirector::Callback endCallback) { m_ShowDirector->Play(std::move(endCallback)); }
    /// When the animation ends, the callback runs and then the screen is deactivated.
    void Hide(UTADirector::Callback endCallback = {});

    bool m_IsFirstScreen = false;  ///< It starts the history.
    Ref<UTADirector> m_ShowDirector;
    Ref<UTADirector> m_HideDirector;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<UTAController> m_Controller;
};

}  // namespace Orvane::UI::TimelineAnimations
