/*
 * Forwards feature calls to Java objects by method name, with the arguments packed as JavaValues.
 * Initialize must run first: it asks the plug-in instance for the feature's object, and Call
 * throws while there is none. Dialogs also has a way back, since the pressed button arrives later
 * as a message and goes to the stored callback. Vibrations bypasses the plug-in and holds its own
 * system objects.
 */
#include "mobile/native/android/android_features.h"

#include "engine/core/number_parsing.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"

namespace Orvane::MobileToolkit::Native::Android {

void ANFeature::Initialize(JavaObject& nativeInstance) {
    // A null name leaves m_Object empty, so Call on such a feature throws.
    if (m_FeatureName()) m_Object = AsObject(nativeInstance.Call(m_FeatureName()));
}

JavaValue ANFeature::Call(const std::string& method, const std::vector<JavaValue>& arguments) const {
    return AsObject(m_Object)->Call(method, arguments);
}

void Dialogs::Reflect(Type<Dialogs>& type) {
    // JavaBridge::SendMessage finds the method by this string and its single parameter, so it must
    // stay the name that the plug-in sends.
    type.Method("DialogCallback", &Dialogs::DialogCallback);
}

void Dialogs::DialogCallback(const std::string& answer) const {
    const int button = ParseInt(answer);
    // A copy, since the callback may open the next dialog.
    if (const IndexCallback callback = m_DialogResultCallback) callback(button);
}

void Dialogs::Display(Text title, Text message, const std::vector<std::string>& buttons,
                      IndexCallback onAnswer) {
    // Indexed by the number of buttons less one: two buttons give METHODS[1] and four arguments,
    // the title, the message and both labels. With no buttons the index wraps round and at()
    // throws, as it does for four.
    static constexpr std::array METHODS{"DisplayOneButtonDialog", "DisplayTwoButtonDialog",
                                        "DisplayThreeButtonDialog"};
    std::vector<JavaValue> arguments{title, message};
    arguments.insert(arguments.end(), buttons.begin(), buttons.end());
    Call(METHODS.at(buttons.size() - 1), arguments);
    // Stored only once the call has returned, so a call that throws leaves the previous callback
    // in place.
    m_DialogResultCallback = std::move(onAnswer);
}

std::string SocialSharing::GetShareImageLocation() {
    // std::get throws if Java answers with anything but a string.
    return Product::UserFolder().string() + "/" + std::get<std::string>(Call("GetShareImageName"));
}

void SocialSharing::ShareText(const std::string& subject, const std::string& text) {
    Call("ShareText", {subject, text, std::string()});
}

void SocialSharing::ShareImageWithCaption(const std::string& subject, const std::string& text,
                                          const Texture& image) {
    // Asked for once, so that the file written and the path sent are the same. The write comes
    // first because Java gets only the path.
    const std::string location = GetShareImageLocation();
    WriteFile(location, image.EncodeJpeg());
    Call("ShareText", {subject, text, location});
}

void LocalNotifications::CreateChannel(Text id, Text name, Text description) {
    Call("CreateNotificationChannel", {id, name, description});
}

void LocalNotifications::Schedule(int id, Text title, Text content, Text icon, int seconds) {
    Call("CreateNotification", {id, title, content, icon, "app_icon", seconds});
}

// Leaves the base's m_Object empty, so this class uses its own references instead of
// ANFeature::Call. AsObject throws on a null, and m_VibratorService is set last: once it is there,
// m_Vibrator is too, which VibrateShort relies on.
void Vibrations::Initialize(JavaObject&) {
    const JavaReference activity =
        AsObject(JavaBridge::current->OpenClass(JavaBridge::PLAYER_CLASS)->Get(CURRENT_ACTIVITY));
    m_Vibrator = AsObject(activity->Call(GET_SYSTEM_SERVICE, {VIBRATOR}));
    m_ContextObject = AsObject(activity->Call(GET_APPLICATION_CONTEXT));
    m_ContextClass = JavaBridge::current->OpenClass(CONTEXT_CLASS);
    m_VibratorService =
        AsObject(m_ContextObject->Call(GET_SYSTEM_SERVICE, {m_ContextClass->Get(VIBRATOR_SERVICE)}));
}

bool Vibrations::HasVibration() {
    return m_VibratorService && std::get<bool>(m_VibratorService->Call("hasVibrator"));
}

void Vibrations::VibrateShort() {
    if (HasVibration()) m_Vibrator->Call("vibrate", {SHORT_MILLISECONDS});
}

}  // namespace Orvane::MobileToolkit::Native::Android
