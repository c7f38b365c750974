/*
 * Holds the attribution steps that do not depend on the service, and leaves the service's own
 * calls to two private virtual methods. A derived class connects first and then calls
 * `PostInitialization`, which listens for seen ads and registers the install if the profile has no
 * record of it. The ad counts and the registration time are read from the shared toolkit profile.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/patterns/singleton_behaviour.h"
#include "foundation/text/time_extensions.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/consent/gdpr_forgettable.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::Attribution {

/// Registers the install once, and for some hours after that reports how many full-screen ads the user has
/// seen.
template <class T>
class AttributionPlatform : public Programming::Patterns::SingletonBehaviour<T>,
                            public GDPR::IGDPRForgettable {
public:
    static constexpr std::int64_t INTER_CONVERSION_VALUE = 1;
    static constexpr std::int64_t REWARDED_CONVERSION_VALUE = 1;
    static constexpr std::int64_t MAX_CONVERSION_VALUE = 63;
    static constexpr double CONVERSION_VALUE_UPDATE_MAXTIME = 43200.0;  ///< Seconds from the registration.

protected:
    /// Call it after each connection to the service.
    void PostInitialization() {
        Ads::AdManager::onAdSeen->Add(this, &AttributionPlatform::OnAdSeen);
        if (Profile().RegisteredForAttribution()) return;
        // This record makes the check above return on later connections, so they neither register
        // again nor restart the reporting period.
        Profile().RegisterForAttribution();
        _RegisterAppForAdNetworkAttribution();
        UpdateConversionValue();
    }

    void UpdateConversionValue() {
        // Each ad adds its weight: 40 inter and 20 rewarded ads give 60, while 40 and 30 give 70,
        // which is sent as 63. The clamp comes before the cast, so the value always fits an int.
        const std::int64_t value = Profile().AdsInterSeenCount() * INTER_CONVERSION_VALUE +
                                   Profile().AdsRewardedSeenCount() * REWARDED_CONVERSION_VALUE;
        _UpdateConversionValue(static_cast<int>(std::clamp<std::int64_t>(value, 0, MAX_CONVERSION_VALUE)));
    }

private:
    static Common::MobileToolkitProfile& Profile() { return Common::MobileToolkitProfile::Instance(); }

    virtual void _RegisterAppForAdNetworkAttribution() = 0;
    virtual void _UpdateConversionValue(int value) = 0;

    void OnAdSeen(Ads::AdType adType, const std::string&, const Ads::NetworkName&) {
        // The limit is exclusive: a full-screen ad seen at 43199 seconds still sends an update,
        // and one at 43200 does not.
        const double age =
            TimeExtensions::SecondsSinceTimestamp(Profile().RegisteredForAttributionTimestamp());
        if (Ads::IsFullScreen(adType) && age < CONVERSION_VALUE_UPDATE_MAXTIME) UpdateConversionValue();
    }
};

}  // namespace Orvane::MobileToolkit::Attribution
