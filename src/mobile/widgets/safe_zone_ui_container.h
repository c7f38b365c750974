#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "foundation/orvane.h"
#include "mobile/ads/ad_types.h"

namespace Engine {
class Camera;
}

namespace Orvane::UI::Widgets {

/// Keeps its stretched rectangle clear of notches, system bars and the banner ad. It takes screen pixels as
/// units.
class SafeZoneUIContainer : public Component {
public:
    static void Reflect(Type<SafeZoneUIContainer>& type);

    static float SafeOffsetTop();
    static float SafeOffsetBottom();

    /// Only the first call counts.
    void Initialize();
    /// A strip of the background colour across the parent, at that fraction of its height.
    RectTransform& CreateBackgroundObject(std::string name, float sizeY, float yAnchorPos,
                                          bool defaultVisibility) const;

private:
    void Start() override;

    void AdManager_onAdStatusChanged(MobileToolkit::Ads::AdType adType,
                                     MobileToolkit::Ads::AdStatus adStatus);
    void LiftForBanner();
    void Lower();
    /// Catches a banner that changes without telling.
    Routine _CheckBannerIntegrity();

    bool m_AutoInit = true;
    Ref<Camera> m_Camera;                ///< Optional: its viewport is lifted too.
    bool m_HasBottomBackground = false;  ///< Fills the room left for the banner.
    Color m_BackgroundColor = Colors::WHITE;

    Ref<RectTransform> m_BottomBackground;
    bool m_BannerOffsetEnabled = false;
    bool m_Initialized = false;
    float m_LatestBannerSize = 0.0f;
};

}  // namespace Orvane::UI::Widgets
