/*
 * Fits a UI container inside the screen's safe area and raises its bottom edge while a banner is
 * visible. Initialize sets the margins, subscribes to ad status and starts a periodic check.
 * Events and check both lead to LiftForBanner or Lower, which move the container, the optional
 * background strip and the optional camera together. m_BannerOffsetEnabled and m_LatestBannerSize
 * record what was last applied, so the check can tell when it is out of date.
 */
#include "mobile/widgets/safe_zone_ui_container.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/extensions/transform_extensions.h"
#include "mobile/ads/ad_manager.h"

namespace Orvane::UI::Widgets {
namespace {

using namespace MobileToolkit::Ads;

constexpr float SECONDS_BETWEEN_CHECKS = 5.0f;

}  // namespace

void SafeZoneUIContainer::Reflect(Type<SafeZoneUIContainer>& type) {
    type.Field("m_AutoInit", &SafeZoneUIContainer::m_AutoInit);
    type.Field("m_Camera", &SafeZoneUIContainer::m_Camera);
    type.Field("m_HasBottomBackground", &SafeZoneUIContainer::m_HasBottomBackground);
    type.Field("m_BackgroundColor", &SafeZoneUIContainer::m_BackgroundColor);
    type.State("m_BannerOffsetEnabled", &SafeZoneUIContainer::m_BannerOffsetEnabled);
    type.Method("Initialize", &SafeZoneUIContainer::Initialize);
}

float SafeZoneUIContainer::SafeOffsetTop() {
    // On a screen 2400 high whose safe area runs from 60 to 2300, this gives 100 and
    // SafeOffsetBottom gives 60.
    return Screen::Size().y - Screen::SafeArea().Max().y;
}

float SafeZoneUIContainer::SafeOffsetBottom() {
    return Screen::SafeArea().y;
}

void SafeZoneUIContainer::Initialize() {
    // A second run would subscribe again and start another endless check.
    if (m_Initialized) return;
    TransformExtensions::SetBottom(GetRect(), SafeOffsetBottom());
    TransformExtensions::SetTop(GetRect(), SafeOffsetTop());
    AdManager::onAdStatusChanged->Add(this, &SafeZoneUIContainer::AdManager_onAdStatusChanged);
    if (m_HasBottomBackground)
        m_BottomBackground = CreateBackgroundObject("BottomBackground", SafeOffsetBottom(), 0.0f, false);
    StartRoutine(_CheckBannerIntegrity());
    // A banner shown before the subscription raises no further event, so its state is read
    // directly.
    if (AdManager::IsBannerVisible()) LiftForBanner();
    m_Initialized = true;
}

RectTransform& SafeZoneUIContainer::CreateBackgroundObject(std::string name, float sizeY, float yAnchorPos,
                                                           bool defaultVisibility) const {
    // Made a sibling of the container, so that it does not move when the container's margins
    // change.
    SceneObject& background = SceneObject::CreateRect(std::move(name), GetTransform().Parent());
    background.AddComponent<Image>().color = m_BackgroundColor;
    background.SetActive(defaultVisibility);

    RectTransform& rect = background.GetRect();
    // The anchors span the parent's full width, so a width delta of 0 means exactly as wide. Using
    // yAnchorPos for the pivot too makes the strip grow inward from its edge: at 0 it rises from
    // the bottom.
    rect.SetAnchorMin({0.0f, yAnchorPos});
    rect.SetAnchorMax({1.0f, yAnchorPos});
    rect.SetPivot({0.5f, yAnchorPos});
    rect.SetSizeDelta({0.0f, sizeY});
    return rect;
}

void SafeZoneUIContainer::Start() {
    if (m_AutoInit) Initialize();
}

void SafeZoneUIContainer::AdManager_onAdStatusChanged(AdType adType, AdStatus adStatus) {
    if (adType != AdType::Banner) return;
    if (adStatus == AdStatus::Show) LiftForBanner();
    if (adStatus == AdStatus::Hide) Lower();
}

void SafeZoneUIContainer::LiftForBanner() {
    m_LatestBannerSize = AdManager::BannerYMax();
    m_BannerOffsetEnabled = true;
    // A banner of 150 above a bottom inset of 60 gives 210.
    const float bottom = m_LatestBannerSize + SafeOffsetBottom();
    TransformExtensions::SetBottom(GetRect(), bottom);
    if (m_BottomBackground) {
        m_BottomBackground->GetObject().SetActive(true);
        m_BottomBackground->SetSizeDelta({0.0f, bottom});
    }
    // The viewport is a fraction of the screen: 210 on a height of 2400 at world scale 1 gives
    // 0.0875.
    if (m_Camera) m_Camera->viewport.y = bottom / Screen::Size().y * GetTransform().WorldScale().y;
}

void SafeZoneUIContainer::Lower() {
    m_BannerOffsetEnabled = false;
    TransformExtensions::SetBottom(GetRect(), SafeOffsetBottom());
    if (m_BottomBackground) m_BottomBackground->GetObject().SetActive(false);
    if (m_Camera) m_Camera->viewport.y = 0.0f;
}

// Every five seconds this corrects what the events did not convey, such as a banner that vanished
// or changed its height. Nothing is touched while the layout still matches.
Routine SafeZoneUIContainer::_CheckBannerIntegrity() {
    while (true) {
        co_await Seconds(SECONDS_BETWEEN_CHECKS);
        if (!AdManager::IsBannerVisible()) {
            if (m_BannerOffsetEnabled) Lower();
        } else if (!m_BannerOffsetEnabled || AdManager::BannerYMax() != m_LatestBannerSize) {
            LiftForBanner();
        }
    }
}

}  // namespace Orvane::UI::Widgets
