#pragma once

#include "mobile/native/native_features.h"

namespace Orvane::MobileToolkit::Native {

/// Hands out the features of the device. While no platform is active, they do nothing.
class ZorNative : public Component {
public:
    static void SetActivePlatform(Ref<INativePlatform> platform) {
        Instance->m_ActivePlatform = std::move(platform);
    }

    static IDialogs& Dialogs();
    static ISocialSharing& SocialSharing();
    static ILocalNotifications& LocalNotifications();
    static IVibrations& Vibrations();
    static ITrackingAuthorization& TrackingAuthorization();

    static inline ClassWide<Ref<ZorNative>> Instance;

private:
    template <class Feature>
    static Feature& ActiveFeature(Feature& (INativePlatform::*feature)() const);

    void Awake() override { Instance = this; }

    Ref<INativePlatform> m_ActivePlatform;
};

}  // namespace Orvane::MobileToolkit::Native
