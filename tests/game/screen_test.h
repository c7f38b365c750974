#pragma once

#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/unlock.h"
#include "game_test.h"

namespace Tollan {

/// A `GameTest` that reads the screens as a player would.
class ScreenTest : public GameTest {
protected:
    static bool IsShown(std::string_view name) { return static_cast<bool>(Scene::FindObject(name)); }

    /// Empty while no banner is up.
    static std::string Banner() {
        const BannerMessage& banner = *Screens().bannerMessage;
        return banner.used ? banner.phrase->Text() : "";
    }

    static bool IsUnlockShown() { return Screens().unlock->holder->GetObject().ActiveInHierarchy(); }

    /// Taps it, and waits for whatever slides or pops.
    void Press(const std::string& name) { Play("tap " + name + "\nwait 0.6"); }
    void PressBack() { Play("key Escape\nwait 0.6"); }
};

}  // namespace Tollan
