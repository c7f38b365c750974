#include "../mobile_test.h"

namespace Orvane::MobileToolkit::Ads {
namespace {

/// Its SDK puts it on screen as soon as it has loaded.
struct EagerBanner : BaseBannerAd {
    explicit EagerBanner(AdManager& manager) : BaseBannerAd(manager) {}

    bool _PlatformAutomaticallyShowsOnLoad() const override { return true; }
    void ProviderLoad(const std::string&) override {}
    void ProviderShow(const std::string&) override { OnShow(); }
    void ProviderHide() override { OnHide(); }
    void Destroy() override {}

    using BaseBannerAd::OnLoadSuccess;
};

using BannerTest = MobileTest;

TEST_F(BannerTest, OneThatShowsItselfStaysOnlyIfItWasAskedFor) {
    StartToolkit();
    std::vector<AdStatus> statuses;
    AdManager::onAdStatusChanged->Add(&owner, [&](AdType, AdStatus status) { statuses.push_back(status); });
    for (const bool isAskedFor : {false, true}) {
        statuses.clear();
        EagerBanner banner(*AdManager::Instance());
        if (isAskedFor) banner.Show("default");
        banner.OnLoadSuccess();
        AdManager::Instance()->StartRoutine(banner.ShowOnLoadBehaviour());
        RunFrames();
        EXPECT_EQ(banner.Shown(), isAskedFor);
        EXPECT_THAT(statuses,
                    ElementsAre(AdStatus::LoadSuccess, isAskedFor ? AdStatus::Show : AdStatus::Hide));
    }
}

}  // namespace
}  // namespace Orvane::MobileToolkit::Ads
