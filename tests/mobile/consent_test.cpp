/*
 * Drives the consent panels as a player would, with scripted waits, taps and keys on named
 * objects. The tests then look at the texts on screen, the choices kept in the profile and the
 * calls that reach the ad and analytics services. Closing the data panel is the step that applies
 * the touched switches, so checks on the services come after it.
 */
#include "engine/core/culture.h"
#include "engine/core/errors.h"
#include "engine/ui/label.h"
#include "mobile/consent/gdpr.h"
#include "mobile/consent/gdpr_panel.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile_test.h"

namespace Orvane::MobileToolkit {
namespace {

class ConsentTest : public MobileTest {
protected:
    // Dropping earlier calls first means that a later TakeCalls shows just what this visit to the
    // panel caused.
    void Manage(const std::string& taps) {
        ForgetCalls();
        GDPR::ChangeGDPRSettings();
        Play("wait 1\n" + taps + "\ntap BTN_CloseData");
        EXPECT_FALSE(Scene::FindObject("BTN_CloseData"));
    }
};

TEST_F(ConsentTest, EveryPanelHasItsTextsInTheDevicesLanguage) {
    struct Case {
        const char *culture, *projectType, *welcome, *story;
    };
    // Texts follow the language and not the region, so fr-CA reads French, and German falls back
    // to English. The test version has its own story and an extra object on the panel.
    for (const Case& c : {Case{"fr-FR", "Production", "Bienvenue dans Snareway !", "Votre progression"},
                          Case{"fr-CA", "VZero", "Bienvenue dans Snareway !", "Ceci est une version de test"},
                          Case{"de-DE", "VZero", "Welcome to Snareway!", "This is a test version"}}) {
        // Clears the stored answer of the previous case, then relaunches so that none stays in
        // memory. The culture is set after that and before the panel is built.
        std::filesystem::remove_all(Home());
        Relaunch(Ending::Kill);
        Culture::SetCurrent(Culture::Named(c.culture));
        StartToolkit(JoinText(R"(, "m_ShouldAskGDPR": true, "m_ProjectType": ")", c.projectType, '"'));
        EXPECT_EQ(TextOf("Header"), c.welcome);
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(static_cast<bool>(Scene::FindObject("TestVersion")), c.projectType == std::string("VZero"));
        AcceptConsent();
        GDPR::ChangeGDPRSettings();
        EXPECT_THAT(TextOf("Story"), testing::StartsWith(c.story));
        Play("wait 1\ntap BTN_ForgetMe");
    }
}

TEST_F(ConsentTest, TheBackKeyStoresTheChoicesAndLeavesTheGamesSettingsOpen) {
    App().LoadScene("boot");
    AcceptConsent();
    Play("wait 4\ntap BTN_Settings\nwait 1\ntap BTN_ManageData\nwait 1\ntap BTN_Ads\nkey Escape\nwait 1");
    EXPECT_FALSE(Scene::FindObject("BTN_CloseData"));
    EXPECT_FALSE(Profile().AdsConsent());

    // Tapping this button without opening the settings again shows that Escape closed just the
    // panel on top.
    Play("tap BTN_ManageData\nwait 1");
    EXPECT_TRUE(Scene::FindObject("BTN_Ads")->GetTransform().Find("Off")->GetObject().ActiveInHierarchy());
}

TEST_F(ConsentTest, AMissingTextIsALoadError) {
    // The section exists but has no entries, so the file itself parses and the error comes from
    // looking up a text.
    WriteData("texts/gdpr_en.json", R"({ "gdpr": {} })");
    GDPR::GDPRPanel::InstantiatePanel(ProjectType::Production);
    EXPECT_TRUE(HasLoadFailed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gdpr_en.json")));
}

TEST_F(ConsentTest, SwitchesReachTheServicesAndTheStoreOnlyWhenTouched) {
    AdSettings().MainAdPlatformClassName = "Orvane.MobileToolkit.Ads.AppLovinMAX.AppLovinMaxPlatform";
    Profile().SetConsent(true, true);
    StartToolkit();

    Manage("tap Link");
    EXPECT_THAT(TakeCalls("Device"), ElementsAre(testing::StartsWith("OpenUrl https://")));
    // No switch was touched, so closing the panel reports no choice.
    EXPECT_THAT(TakeCalls("Firebase"), IsEmpty());

    // Two taps return the ads switch to True, yet it counts as touched and its final state is sent
    // once.
    Manage("tap BTN_Ads\ntap BTN_Ads\ntap BTN_Analytics");
    EXPECT_THAT(TakeCalls("Mediation"), ElementsAre("SetHasUserConsent True"));
    EXPECT_THAT(TakeCalls("Facebook"), Contains("SetAdvertiserIdCollectionEnabled False"));
    // The refusal is logged before submission is turned off, as an event after that would be lost.
    EXPECT_THAT(TakeCalls("GameAnalytics"),
                ElementsAre("DesignEvent gdpr:adconsent:True", "DesignEvent gdpr:analyticsconsent:False",
                            "SetEventSubmissionEnabled False"));

    Manage("tap BTN_ForgetMe");
    EXPECT_THAT(TakeCalls("GameAnalytics"), ElementsAre("Initialize", "DesignEvent gdpr:forgetme"));

    // A kill gives no orderly exit, so the choices must have been stored when the panel closed.
    Relaunch(Ending::Kill);
    EXPECT_TRUE(Profile().AdsConsent());
    EXPECT_FALSE(Profile().AnalyticsConsent());
}

}  // namespace
}  // namespace Orvane::MobileToolkit
