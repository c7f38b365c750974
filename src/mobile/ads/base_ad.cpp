/*
 * Drives one ad unit from request to close. A placement name is resolved to an ID and the provider
 * is asked; its answer either marks the unit ready or starts a delayed retry. The provider's
 * reports arrive through the On handlers, which pass them to the manager and send a status.
 * Subclasses override some handlers and call these versions from them.
 */
#include "mobile/ads/base_ad.h"

#include "mobile/ads/ad_manager.h"
#include "mobile/ads/ad_settings.h"

namespace Orvane::MobileToolkit::Ads {

void BaseAd::Load(const PlacementName& placementName) {
    m_PlacementName =
        placementName ? *placementName : AdSettings::GetSettings()->GetDefaultPlacementName(m_AdType);
    m_PlacementID = AdManager::GetPlacementID(m_AdType, m_PlacementName);
    _Load(m_PlacementID);
}

bool BaseAd::Show(const std::string& placementName) {
    if (IsShowing()) return false;
    // Only the name changes, for the reports that follow. The ID shown is still the one that the
    // last Load resolved.
    m_PlacementName = placementName;
    return _Show(m_PlacementID);
}

void BaseAd::_Load(const std::string& placementID) {
    if (!Ready()) ProviderLoad(placementID);
}

void BaseAd::OnShow() {
    m_Manager.AdSeen(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Show);
}

void BaseAd::OnShowError(const std::string& error) {
    SendAdStatusNotification(AdStatus::ShowError, error);
}

void BaseAd::OnHide() {
    m_Manager.AdClosed(m_AdType);
    SendAdStatusNotification(AdStatus::Hide);
}

void BaseAd::OnClick() {
    m_Manager.AdClicked(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Click);
}

void BaseAd::OnLoadSuccess() {
    SetReady(true);
    m_NetworkID = m_Manager.ActivePlatform()->GetNetworkID(m_PlacementID);
    SendAdStatusNotification(AdStatus::LoadSuccess);
}

void BaseAd::OnLoadError(const std::string& error) {
    SetReady(false);
    SendAdStatusNotification(AdStatus::LoadError, error);
    // Each failure starts one wait and one new Load, so attempts go on until a load succeeds.
    m_Manager.StartRoutine(RestartLoadRequest());
}

void BaseAd::Reload() {
    // This must come first: _Load asks the provider only while the unit is not ready, so a ready
    // unit would request nothing.
    SetReady(false);
    Load(m_PlacementName);
}

void BaseAd::SendAdStatusNotification(AdStatus status, const std::optional<std::string>& errorMessage) const {
    m_Manager.SendAdStatusNotification(m_AdType, status);
    if (!errorMessage) return;
    Debug::LogWarningCat("[AdFlow] Ad ", EnumName(m_AdType), " (", m_NetworkID, ") error ", EnumName(status),
                         ": ", errorMessage);
}

Routine BaseAd::RestartLoadRequest() {
    co_await Seconds(TIME_BETWEEN_REQUESTS);
    Load(m_PlacementName);
}

}  // namespace Orvane::MobileToolkit::Ads
