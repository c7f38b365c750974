#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/orvane.h"

// What a device offers beyond the engine. Each interface by itself is a device that lacks the feature.

namespace Engine {
class Texture;
}

namespace Orvane::MobileToolkit::Native {

class IDialogs {
public:
    using Text = const std::string&;
    // Either may be empty.
    using Callback = std::function<void()>;
    using IndexCallback = std::function<void(int button)>;

    virtual ~IDialogs() = default;

    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0);
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1);
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1, Text button2Text, Callback callback2);
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback);
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                    IndexCallback callback);

    virtual void ShowLoaderDialog(Text /*title*/, Text /*message*/) {}
    virtual void HideLoaderDialog() {}
    /// The store's own.
    virtual void ShowRateDialog() {}

private:
    /// With one to three buttons.
    virtual void Display(Text /*title*/, Text /*message*/, const std::vector<std::string>& /*buttons*/,
                         IndexCallback /*onAnswer*/) {}
};

class ISocialSharing {
public:
    virtual ~ISocialSharing() = default;

    /// Where an image to share is written. Throws on a device that shares none.
    virtual std::string GetShareImageLocation();
    virtual void ShareText(const std::string& /*subject*/, const std::string& /*text*/) {}
    virtual void ShareImageWithCaption(const std::string& /*subject*/, const std::string& /*text*/,
                                       const Texture& /*image*/) {}
};

class ILocalNotifications {
public:
    using Text = const std::string&;

    virtual ~ILocalNotifications() = default;

    /// Only the first call makes a channel. Before it, the other calls log an error.
    void Initialize(Text channelID, Text channelName, Text channelDescription);
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds);
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, const DateTime& date);
    void CancelNotification(int notificationID);

private:
    virtual void CreateChannel(Text /*id*/, Text /*name*/, Text /*description*/) {}
    virtual void Schedule(int /*id*/, Text /*title*/, Text /*content*/, Text /*icon*/, int /*seconds*/) {}
    virtual void Cancel(int /*id*/) {}

    bool CheckInitialized() const;

    bool m_Initialized = false;
};

class IVibrations {
public:
    virtual ~IVibrations() = default;

    virtual bool HasVibration() { return false; }
    virtual void VibrateShort() {}
};

enum class TrackingAuthorizationStatus { Authorized, Denied, ShouldBeAsked };

class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    /// Where nobody has to be asked, the callback is never called.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> /*callback*/) {
    }
    virtual TrackingAuthorizationStatus GetTrackingAuthorizationStatus() {
        return TrackingAuthorizationStatus::Authorized;
    }
};

/// One kind of device, which fills in its features when it is created.
class INativePlatform {
public:
    virtual ~INativePlatform() = default;

    IDialogs& Dialogs() const { return *m_DialogsFeature; }
    ISocialSharing& SocialSharing() const { return *m_SharingFeature; }
    ILocalNotifications& LocalNotifications() const { return *m_LocalNotificationsFeature; }
    IVibrations& Vibrations() const { return *m_VibrationsFeature; }
    ITrackingAuthorization& TrackingAuthorization() const { return *m_TrackingAuthorizationFeature; }

protected:
    Ref<IDialogs> m_DialogsFeature;
    Ref<ISocialSharing> m_SharingFeature;
    Ref<ILocalNotifications> m_LocalNotificationsFeature;
    Ref<IVibrations> m_VibrationsFeature;
    Ref<ITrackingAuthorization> m_TrackingAuthorizationFeature;
};

}  // namespace Orvane::MobileToolkit::Native
