/*
 * Plays the whole ad flow with scene objects and timers in place of an SDK. A load is a routine on
 * the manager that waits and then reports an outcome; a show activates or creates an object, and
 * its buttons call the same handlers that an SDK's events would. The banner keeps one object and
 * toggles it, while the full-screen ads create a screen for each show and destroy it on close. The
 * interstitial and the video differ only in their template, their availability setting and the
 * reward button.
 */
#include "mobile/ads/fake/editor_fake_ads_platform.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "mobile/ads/ad_manager.h"

namespace Orvane::MobileToolkit::Ads::EditorFakeAds {
namespace {

// Both in scaled seconds.
constexpr float BANNER_LOAD_TIME = 1.0f;
// A full-screen load that fails is tried again after BaseAd's 5 second wait, so with no ads
// available the failures come 2 + 5 = 7 scaled seconds apart.
constexpr float FULL_SCREEN_LOAD_TIME = 2.0f;

// The template must have a direct path to a child of this name with a Button on it, since the
// result is used without a check.
Event<>& ClickOf(const SceneObject& ad, std::string_view button) {
    return ad.GetTransform().Find(button)->GetComponent<Button>()->onClick;
}

class EditorFakeBannerAd final : public BaseBannerAd {
public:
    static constexpr const char* TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Banner";

    explicit EditorFakeBannerAd(AdManager& manager)
        : BaseBannerAd(manager), m_FakeBanner(Instantiate(Resources::LoadTemplate(TEMPLATE_RESOURCE_PATH))) {
        m_FakeBanner->KeepAcrossScenes();
        m_FakeBanner->SetActive(false);
        // The object was deactivated just above, so the search has to include inactive children to
        // find the button.
        m_FakeBanner->GetComponentInChildren<Button>(Inactive::Include)
            ->onClick.Add(this, &EditorFakeBannerAd::OnClick);
    }

    void Destroy() override { m_FakeBanner->Destroy(); }

private:
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }

    void ProviderLoad(const std::string&) override { m_Manager.StartRoutine(FakeLoad()); }

    Routine FakeLoad() {
        co_await Seconds(BANNER_LOAD_TIME);
        OnLoadSuccess();
    }

    void ProviderShow(const std::string&) override {
        m_FakeBanner->SetActive(true);
        // The base class leaves this report to the provider methods; without it the manager would
        // not hear of the show.
        OnShow();
    }

    void ProviderHide() override {
        m_FakeBanner->SetActive(false);
        OnHide();
    }

    Ref<SceneObject> m_FakeBanner;
};

/// What the fake interstitial and the fake video share: a timed load, and a screen to click or close.
template <class Base>
class FakeFullScreenAd : public Base {
protected:
    explicit FakeFullScreenAd(AdManager& manager) : Base(manager) {}

    /// Nothing when an ad is available.
    virtual std::optional<std::string> LoadFailure() const = 0;

    SceneObject& Open(const std::string& templateName) {
        // A screen left from an earlier show is removed without a close being reported.
        if (screen) screen->Destroy();
        screen = Instantiate(Resources::LoadTemplate(templateName));
        // As an SDK's own screen would, it stays over a scene that loads meanwhile, until it is closed.
        screen->KeepAcrossScenes();
        screen->GetComponent<Button>()->onClick.Add(this, [this] { this->OnClick(); });
        ClickOf(*screen, "CloseButton").Add(this, &FakeFullScreenAd::Close);
        return *screen;
    }

    void Close() {
        // Two fingers can click within the frame that the screen takes to go.
        if (!screen) return;
        // The member is emptied before OnHide runs, so a second click in the same frame finds no
        // screen and cannot report another close.
        std::exchange(screen, nullptr)->Destroy();
        // Base is a template parameter, so its members are found only through this->.
        this->OnHide();
    }

    bool IsOpen() const { return static_cast<bool>(screen); }

private:
    void ProviderLoad(const std::string&) override { this->m_Manager.StartRoutine(FakeLoad()); }

    Routine FakeLoad() {
        co_await Seconds(FULL_SCREEN_LOAD_TIME);
        // Availability is read after the wait, so a setting changed during the two seconds still
        // decides this load.
        const std::optional<std::string> failure = LoadFailure();
        failure ? this->OnLoadError(*failure) : this->OnLoadSuccess();
    }

    Ref<SceneObject> screen;
};

class EditorFakeInterstitialAd final : public FakeFullScreenAd<BaseInterstitialAd> {
public:
    static constexpr const char* TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Interstitial";

    explicit EditorFakeInterstitialAd(AdManager& manager) : FakeFullScreenAd(manager) {}

private:
    std::optional<std::string> LoadFailure() const override {
        if (m_Manager.FakeInterstitialsAvailable()) return std::nullopt;
        return "[AdFlow] Fake Ads - No Interstitials Available";
    }

    bool ProviderShow(const std::string&) override {
        Open(TEMPLATE_RESOURCE_PATH);
        // This report comes before _Show sets m_IsShowing. The close can only follow from a later
        // click, when the flag is already set.
        OnShow();
        return true;
    }
};

class EditorFakeRewardedAd final : public FakeFullScreenAd<BaseRewardedAd> {
public:
    static constexpr const char* TEMPLATE_RESOURCE_PATH = "EditorFakeAds_Rewarded";

    explicit EditorFakeRewardedAd(AdManager& manager) : FakeFullScreenAd(manager) {}

private:
    std::optional<std::string> LoadFailure() const override {
        if (m_Manager.FakeRewardedVideosAvailable()) return std::nullopt;
        return "[AdFlow] Fake Ads - No Rewarded Video Available";
    }

    bool ProviderShow(const std::string&) override {
        // Each show opens a new screen, so the handler is added once per screen and does not pile
        // up.
        ClickOf(Open(TEMPLATE_RESOURCE_PATH), "RewardButton")
            .Add(this, &EditorFakeRewardedAd::CloseWithReward);
        OnShow();
        return true;
    }

    void CloseWithReward() {
        // The reward must be noted before Close, whose OnHide reads and clears it. Without the
        // check, a click after the close would leave the flag set and reward the next video.
        if (IsOpen()) OnRewardSuccess();
        Close();
    }
};

}  // namespace

std::unique_ptr<BaseBannerAd> EditorFakeAdsPlatform::CreateBanner(AdManager& manager) {
    return std::make_unique<EditorFakeBannerAd>(manager);
}

std::unique_ptr<BaseInterstitialAd> EditorFakeAdsPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<EditorFakeInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> EditorFakeAdsPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<EditorFakeRewardedAd>(manager);
}

}  // namespace Orvane::MobileToolkit::Ads::EditorFakeAds
