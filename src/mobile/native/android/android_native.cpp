/*
 * Starts the Java plug-in and then puts the features on this component's own object, each
 * initialized from the plug-in's instance.
 */
#include "mobile/native/android/android_native.h"

#include "mobile/native/android/android_features.h"

namespace Orvane::MobileToolkit::Native::Android {

template <class Feature>
Feature& AndroidNative::AddFeature() {
    Feature& feature = GetObject().AddComponent<Feature>();
    // The cast picks ANFeature's Initialize: LocalNotifications also inherits one from
    // ILocalNotifications, and the plain name would be ambiguous. The call is still virtual, so
    // Vibrations runs its own.
    static_cast<ANFeature&>(feature).Initialize(*m_NativeInstance);
    return feature;
}

void AndroidNative::Awake() {
    if (!JavaBridge::current) throw std::logic_error("This host has no Java bridge");
    m_Class = JavaBridge::current->OpenClass(PLUGIN_PACKAGE);
    // The plug-in addresses its messages to this name. Dialogs sits on the same object, which is
    // how its answers find it.
    m_Class->Call("Initialize", {GetObject().name});
    m_NativeInstance = AsObject(m_Class->Get("Instance"));

    m_DialogsFeature = AddFeature<Android::Dialogs>();
    m_SharingFeature = AddFeature<Android::SocialSharing>();
    m_LocalNotificationsFeature = AddFeature<Android::LocalNotifications>();
    m_VibrationsFeature = AddFeature<Android::Vibrations>();
    m_TrackingAuthorizationFeature = AddFeature<Android::TrackingAuthorization>();
}

}  // namespace Orvane::MobileToolkit::Native::Android
