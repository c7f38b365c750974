/*
 * Routes each static accessor to the active platform's feature, or to a default object of the
 * interface when there is no instance or no platform.
 */
#include "mobile/native/zor_native.h"

namespace Orvane::MobileToolkit::Native {

template <class Feature>
Feature& ZorNative::ActiveFeature(Feature& (INativePlatform::*feature)() const) {
    // One object per interface type, kept between calls. State set on it stays there:
    // notifications initialized before a platform is active are not initialized on that platform.
    static ClassWide<Feature> absent;
    return Instance && Instance->m_ActivePlatform ? (*Instance->m_ActivePlatform.*feature)() : absent.Get();
}

IDialogs& ZorNative::Dialogs() {
    return ActiveFeature(&INativePlatform::Dialogs);
}

ISocialSharing& ZorNative::SocialSharing() {
    return ActiveFeature(&INativePlatform::SocialSharing);
}

ILocalNotifications& ZorNative::LocalNotifications() {
    return ActiveFeature(&INativePlatform::LocalNotifications);
}

IVibrations& ZorNative::Vibrations() {
    return ActiveFeature(&INativePlatform::Vibrations);
}

ITrackingAuthorization& ZorNative::TrackingAuthorization() {
    return ActiveFeature(&INativePlatform::TrackingAuthorization);
}

}  // namespace Orvane::MobileToolkit::Native
