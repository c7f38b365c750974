#pragma once

#include "mobile/native/android/java_bridge.h"
#include "mobile/native/native_features.h"

namespace Orvane::MobileToolkit::Native::Android {

/// One feature of the toolkit's Android plug-in.
class ANFeature : public Component {
public:
    /// Fetches the feature's Java object, if it has one.
    virtual void Initialize(JavaObject& nativeInstance);

protected:
    /// The plug-in's method that hands out the Java object; null for none.
    virtual const char* m_FeatureName() const = 0;

    /// Calls the Java object. Throws when there is none.
    JavaValue Call(const std::string& method, const std::vector<JavaValue>& arguments = {}) const;

private:
    JavaReference m_Object;
};

class Dialogs : public ANFeature, public IDialogs {
public:
    static void Reflect(Type<Dialogs>& type);

    void ShowLoaderDialog(Text title, Text message) override {
        Call("DisplayLoaderDialog", {title, message});
    }
    void HideLoaderDialog() override { Call("HideLoaderDialog"); }
    void ShowRateDialog() override { Call("DisplayRateDialog"); }

    /// The plug-in's message, with the index of the pressed button.
    void DialogCallback(const std::string& answer) const;

private:
    const char* m_FeatureName() const override { return "Dialogs"; }
    void Display(Text title, Text message, const std::vector<std::string>& buttons,
                 IndexCallback onAnswer) override;

    IndexCallback m_DialogResultCallback;  ///< Stays until the next dialog.
};

class SocialSharing : public ANFeature, public ISocialSharing {
public:
    std::string GetShareImageLocation() override;
    void ShareText(const std::string& subject, const std::string& text) override;
    void ShareImageWithCaption(const std::string& subject, const std::string& text,
                               const Texture& image) override;

private:
    const char* m_FeatureName() const override { return "SocialSharing"; }
};

class LocalNotifications : public ANFeature, public ILocalNotifications {
private:
    const char* m_FeatureName() const override { return "LocalNotifications"; }
    void CreateChannel(Text id, Text name, Text description) override;
    void Schedule(int id, Text title, Text content, Text icon, int seconds) override;
    void Cancel(int id) override { Call("CancelNotification", {id}); }
};

/// Talks to the system's vibrator, not to the plug-in.
class Vibrations : public ANFeature, public IVibrations {
public:
    void Initialize(JavaObject&) override;
    bool HasVibration() override;
    void VibrateShort() override;

private:
    static constexpr const char* CONTEXT_CLASS = "android.content.Context";
    static constexpr const char* CURRENT_ACTIVITY = "currentActivity";
    static constexpr const char* GET_SYSTEM_SERVICE = "getSystemService";
    static constexpr const char* GET_APPLICATION_CONTEXT = "getApplicationContext";
    static constexpr const char* VIBRATOR_SERVICE = "VIBRATOR_SERVICE";
    static constexpr const char* VIBRATOR = "vibrator";
    static constexpr std::int64_t SHORT_MILLISECONDS = 33;

    const char* m_FeatureName() const override { return "Vibrations"; }

    JavaReference m_Vibrator, m_ContextObject, m_ContextClass, m_VibratorService;
};

class TrackingAuthorization : public ANFeature, public ITrackingAuthorization {
private:
    const char* m_FeatureName() const override { return nullptr; }
};

}  // namespace Orvane::MobileToolkit::Native::Android
