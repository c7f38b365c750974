#pragma once

#include <string>

#include "foundation/orvane.h"
#include "mobile/ads/ad_types.h"

namespace Orvane::MobileToolkit::Ads {

class AdManager;

/// One kind of ad on one platform. It keeps itself loaded, and tells the manager what its SDK reports.
class BaseAd : public Object {
public:
    static constexpr float TIME_BETWEEN_REQUESTS = 5.0f;  ///< Scaled seconds from a failed load to the next.

    bool Ready() const { return m_Ready; }
    void SetReady(bool value) { m_Ready = value; }

    /// A unit that is ready keeps the ad that it has.
    void Load(const PlacementName& placementName = {});
    /// Shows the loaded ad and reports it under this name. It tells whether an ad began to show; an ad that
    /// is already on screen refuses, and keeps its name.
    bool Show(const std::string& placementName);
    void Hide() { _Hide(); }

protected:
    BaseAd(AdManager& manager, AdType adType) : m_Manager(manager), m_AdType(adType) {}

    /// Asks the SDK, which later answers with `OnLoadSuccess` or `OnLoadError`.
    virtual void ProviderLoad(const std::string& placementID) = 0;
    void _Load(const std::string& placementID);
    virtual bool _Show(const std::string& placementID) = 0;
    /// From a show until its close.
    virtual bool IsShowing() const { return false; }
    virtual void _Hide() = 0;

    // What the SDK reports: on the main thread, and for a full-screen ad never an outcome within the request.
    virtual void OnShow();
    virtual void OnShowError(const std::string& error);
    virtual void OnHide();
    virtual void OnClick();
    virtual void OnLoadSuccess();
    virtual void OnLoadError(const std::string& error);

    /// Gives up the loaded ad and asks for another.
    void Reload();

    AdManager& m_Manager;  ///< Owns this unit, and runs its routines.
    std::string m_PlacementName;
    std::string m_PlacementID;

private:
    void SendAdStatusNotification(AdStatus status, const std::optional<std::string>& errorMessage = {}) const;
    Routine RestartLoadRequest();

    AdType m_AdType;
    bool m_Ready = false;
    NetworkName m_NetworkID;
};

}  // namespace Orvane::MobileToolkit::Ads
