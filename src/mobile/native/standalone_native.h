#pragma once

#include "mobile/native/native_features.h"

namespace Orvane::MobileToolkit::Native::Standalone {

class StandaloneNativeFeature : public Component {};

/// Answers every dialog at once, with its first button.
class Dialogs : public StandaloneNativeFeature, public IDialogs {
private:
    void Display(Text title, Text message, const std::vector<std::string>& buttons,
                 IndexCallback onAnswer) override;
};

class SocialSharing : public StandaloneNativeFeature, public ISocialSharing {};
class LocalNotifications : public StandaloneNativeFeature, public ILocalNotifications {};
class Vibrations : public StandaloneNativeFeature, public IVibrations {};
class TrackingAuthorization : public StandaloneNativeFeature, public ITrackingAuthorization {};

/// The desktop, which has none of the features.
class StandaloneNative : public Component, public INativePlatform {
private:
    void Awake() override;
};

}  // namespace Orvane::MobileToolkit::Native::Standalone
