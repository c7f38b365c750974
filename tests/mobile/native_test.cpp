/*
 * Tests the Android side of dialogs, vibration, sharing and notifications without a Java machine.
 * One scripted object plays the bridge and the Java objects reached through it, and logs the calls
 * it gets under "Java". Answers travel the other way as text messages, as a plug-in would send
 * them. The fixture installs the bridge before the toolkit starts, and the last test removes it to
 * check the behaviour without one.
 */
#include "engine/render/texture.h"
#include "localization/localization_manager.h"
#include "mobile/native/android/java_bridge.h"
#include "mobile/native/zor_native.h"
#include "mobile/notifications/local_notification_manager.h"
#include "mobile/startup/build_settings.h"
#include "mobile_test.h"

namespace Orvane::MobileToolkit::Native::Android {
namespace {

using LocalNotification::LocalNotificationManager;

/// Stands for the bridge and for every object behind it. It logs each call as the service "Java".
struct ScriptedJava : JavaBridge, JavaObject, std::enable_shared_from_this<ScriptedJava> {
    // Handing itself out keeps chained Java calls on this one object. shared_from_this needs a
    // shared_ptr to own the object already, so it has to be made with make_shared.
    JavaReference OpenClass(const std::string&) override { return shared_from_this(); }

    JavaValue Get(const std::string& field) override {
        // The field has a value of its own, so the log tells a service name read from Java,
        // "service", from one written as text, "vibrator".
        return field == "VIBRATOR_SERVICE" ? JavaValue("service") : shared_from_this();
    }

    JavaValue Call(const std::string& method, const std::vector<JavaValue>& arguments) override {
        // These two questions are answered before the logging below, so they do not show up in the
        // expected calls.
        if (method == "hasVibrator") return hasVibrator;
        if (method == "GetShareImageName") return "share.jpg";
        std::string call = "[Java] " + method;
        for (const JavaValue& argument : arguments) {
            std::visit(
                [&](const auto& value) {
                    // Arguments with no text form, such as object references, are skipped at
                    // compile time. An empty text still adds its bar, as in "ShareText|Hi|Text|".
                    if constexpr (requires { ToText(value); }) call += "|" + ToText(value);
                },
                argument);
        }
        Log::Info(call);
        return shared_from_this();
    }

    bool hasVibrator = false;
};

class AndroidTest : public MobileTest {
protected:
    AndroidTest() { JavaBridge::current = java; }

    // Sends what the plug-in would send; "Native" is the object name that start-up passes to
    // Initialize.
    static void Answer(const std::string& text) { JavaBridge::SendMessage("Native", "DialogCallback", text); }

    std::shared_ptr<ScriptedJava> java = std::make_shared<ScriptedJava>();
};

TEST_F(AndroidTest, BootsThePlugInThenVibratesAndShares) {
    // The iOS permission step is switched on to show that it does not hold up the start on
    // Android.
    BuildSystem::BuildSettings::GetSettings()->EnableiOS14ATTFlow = true;
    StartToolkit();
    Play("expect MobileToolkit.ReadyToInitialize true");
    EXPECT_THAT(TakeCalls("Java"), ElementsAre("Initialize|Native", "Dialogs", "SocialSharing",
                                               "LocalNotifications", "getSystemService|vibrator",
                                               "getApplicationContext", "getSystemService|service"));

    // With no vibrator this call asks nothing of Java, so the single "vibrate|33" comes from the
    // next one.
    ZorNative::Vibrations().VibrateShort();
    java->hasVibrator = true;
    ZorNative::Vibrations().VibrateShort();
    ZorNative::SocialSharing().ShareText("Hi", "Text");
    ZorNative::SocialSharing().ShareImageWithCaption("Hi", "Look", Texture(4, 2));
    const Path image = Home() / "share.jpg";
    EXPECT_THAT(TakeCalls("Java"),
                ElementsAre("vibrate|33", "ShareText|Hi|Text|", "ShareText|Hi|Look|" + image.string()));
    // The picture is written under the name that Java gave, in the home folder. Reading it back
    // shows that a real image file was there to share.
    EXPECT_EQ(Texture::Decode(ReadFile(image))->Size(), Vector2Int(4, 2));
}

TEST_F(AndroidTest, AnAnswerReachesOnlyTheLatestDialog) {
    StartToolkit();
    ForgetCalls();
    IDialogs& dialogs = ZorNative::Dialogs();
    std::string heard;
    dialogs.ShowDialog("T", "M", "A", "B", "C", [&](int button) {
        // The callback opens a new dialog while it is still running, so it must stay alive until
        // it returns, or `heard` and `button` would be gone on the next line.
        dialogs.ShowDialog("T", "M", "A", [&] { heard += 'a'; });
        heard += std::to_string(button);
    });
    // "2" goes to the first dialog, and the remaining answers belong to the one opened in its
    // callback. They add a single 'a', and "yes" is not a number and gives an error.
    for (const char* answer : {"2", "1", "-1", "0", "yes"}) Answer(answer);
    // The first button has no callback, so answering "0" must do nothing, and "1" adds the 'b'.
    dialogs.ShowDialog("T", "M", "A", {}, "B", [&] { heard += 'b'; });
    for (const char* answer : {"0", "1"}) Answer(answer);
    dialogs.ShowRateDialog();
    dialogs.ShowLoaderDialog("T", "M");
    dialogs.HideLoaderDialog();
    Ads::BaseRewardedAd::ShowAdUnavailablePopup();
    Answer("0");

    EXPECT_EQ(heard, "2ab");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("yes")));
    EXPECT_THAT(TakeCalls("Java"),
                ElementsAre("DisplayThreeButtonDialog|T|M|A|B|C", "DisplayOneButtonDialog|T|M|A",
                            "DisplayTwoButtonDialog|T|M|A|B", "DisplayRateDialog", "DisplayLoaderDialog|T|M",
                            "HideLoaderDialog", HasSubstr("No rewarded video available")));
}

TEST_F(AndroidTest, NotificationsShareOneChannelAndReplaceTheirEarlierSelves) {
    WriteData("settings/MTLocalNotificationSettings.json",
              R"({ "useNotification": true, "useLocalization": true, "notifications": [
        { "id": 4, "title": "title", "content": "title", "iconName": "trap", "days": 1, "hours": 2, "seconds": 30 },
        { "id": 5, "title": "unknown", "content": "unknown" }] })");
    WriteData("settings/Localization/ENG.json", R"({ "m_Dictionary": [["title", "Hello"]] })");
    // The localization has to exist before a notification is sent, because "title" is looked up
    // there and becomes "Hello".
    Spawn<Localization::LocalizationManager>();
    StartToolkit();
    EXPECT_THAT(TakeCalls("Java"),
                testing::AllOf(Contains("CreateNotificationChannel|4|Snareway|Notifications for Snareway"),
                               Contains(HasSubstr("Channel")).Times(1)));

    LocalNotificationManager::SendNotification(4);
    // The old notification is cancelled before the texts are looked up, so id 5 is cancelled even
    // though its missing text then throws. Id 6 is in no setting and reaches Java not at all.
    EXPECT_THROW(LocalNotificationManager::SendNotification(5), std::out_of_range);
    LocalNotificationManager::SendNotification(6);
    // The delay is one day, two hours and 30 seconds: 86400 + 7200 + 30 = 93630 seconds.
    EXPECT_THAT(TakeCalls("Java"),
                ElementsAre("CancelNotification|4", "CreateNotification|4|Hello|Hello|trap|app_icon|93630",
                            "CancelNotification|5"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[NotificationManager] Notification with id 6 not found"));
}

TEST_F(AndroidTest, TwoNotificationsWithOneIdAreAnErrorThatTheStartUpSurvives) {
    WriteData("settings/MTLocalNotificationSettings.json",
              R"({ "useNotification": true, "notifications": [{ "id": 4 }, { "id": 4 }] })");
    StartToolkit();
    // The duplicate id is reported once, and the rest of the start-up, ads included, still runs.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(AdManager::IsInitialized());
}

TEST_F(AndroidTest, WithoutABridgeDialogsAnswerAtOnce) {
    JavaBridge::current = nullptr;
    StartToolkit();
    // The optional tells "not answered" from an answer of 0. No frame runs before the check, so
    // the answer comes from within ShowDialog itself.
    std::optional<int> answer;
    ZorNative::Dialogs().ShowDialog("T", "M", "A", "B", [&](int button) { answer = button; });
    EXPECT_EQ(answer, 0);
    // A share location cannot be made up without Java, so this throws, whereas cancelling a
    // notification logs an error and returns.
    EXPECT_THROW(ZorNative::SocialSharing().GetShareImageLocation(), std::logic_error);
    ZorNative::LocalNotifications().CancelNotification(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("[LocalNotifications] Not initialized! Please initialize first"));
}

}  // namespace
}  // namespace Orvane::MobileToolkit::Native::Android
