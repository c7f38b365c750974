/*
 * Declares the Tenjin adapter: the base class decides when to register and which conversion value
 * to send, and the private overrides carry that to the SDK object obtained in `Connect`.
 */
#pragma once

#include <optional>
#include <string>

#include "mobile/attribution/attribution_platform.h"
#include "mobile/attribution/tenjin_sdk.h"

namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK {

/// Connects to the attribution service at start and at every resume, once consent is no longer pending.
class TenjinManager : public Attribution::AttributionPlatform<TenjinManager> {
public:
    // Held back from an otherwise full report when analytics is not refused.
    static constexpr const char* CONSENT_OPTOUTPARAMS[] = {
        "screen_width", "screen_height", "device_manufacturer",
        "device_model", "device_brand",  "device_product",
        "carrier",      "build_id"};
    // The complete list of what is sent after a refusal, so adding a name here widens what such
    // users share.
    static constexpr const char* NOCONSENT_OPTINPARAMS[] = {
        "ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer", "iad"};

    static void Reflect(Type<TenjinManager>& type);
    static void LogEvent(const std::string& eventName, std::optional<int> value = {});

    void GDPRForgetUser() override {}

private:
    void Start() override { Connect(); }
    void OnApplicationPause(bool paused) override;

    void Connect();
    void _RegisterAppForAdNetworkAttribution() override;
    void _UpdateConversionValue(int value) override;

    // Assigned in `Connect` after the consent check, so it is not set while the answer is still
    // due.
    Ref<TenjinSdk> m_TenjinInstance;
};

}  // namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK
