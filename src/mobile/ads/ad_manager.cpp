/*
 * Runs the ads through one platform object and up to three units that it makes: banner,
 * interstitial and rewarded video. `Initialize` starts this, after consent where that is pending;
 * a routine then creates the platform, starts it and makes the units that the settings enable.
 * Until then the static calls find no unit to act on. A show request goes from placement name
 * through pacing to the unit, and the units report back through `AdSeen`, `AdClosed` and
 * `SendAdStatusNotification`, which update the profile, the pacing and the sound. Other threads
 * hand in work through a locked queue that `Update` empties.
 */
#include "mobile/ads/ad_manager.h"

#include <ranges>

#include "audio/audio_manager.h"
#include "engine/core/errors.h"
#include "engine/reflect/registry.h"
#include "foundation/text/time_extensions.h"
#include "mobile/ads/ad_settings.h"
#include "mobile/consent/gdpr.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::Ads {

using Common::MobileToolkitProfile;

void AdManager::Reflect(Type<AdManager>& type) {
    type.State("IsInitialized", &AdManager::m_IsInitialized);
    type.State("m_InterstitialTriesSinceLast", &AdManager::m_InterstitialTriesSinceLast);
    type.Method("SetMaxTriesBetweenInterstitials", &AdManager::SetMaxTriesBetweenInterstitials);
    type.Method("SetMaxTimeBetweenFullScreenAds", &AdManager::SetMaxTimeBetweenFullScreenAds);
    // A function pointer carries no default arguments, so the lambda supplies the default
    // placement for calls made by reflection.
    type.StaticMethod(
        "ShowAd", +[](AdType adType) { return ShowAd(adType); });
    type.StaticMethod("HideAd", &HideAd);
    type.StaticMethod("IsAdReady", &IsAdReady);
}

void AdManager::Initialize() {
    const Ref<AdManager> self = Instance();
    if (!self) return;
    if (MobileToolkitProfile::Instance().IsConsentPending()) {
        GDPR::AddConsentCallback(self.Get(), &AdManager::_Initialize);
    } else {
        self->_Initialize();
    }
}

bool AdManager::IsInitialized() {
    const Ref<AdManager> self = Instance();
    return self && self->m_IsInitialized;
}

void AdManager::LoadAd(AdType adType, const PlacementName& placementName) {
    if (const Ref<BaseAd> ad = FindAd(adType)) ad->Load(placementName);
}

bool AdManager::ShowAd(AdType adType, const PlacementName& placementName) {
    const Ref<AdManager> self = Instance();
    if (!self) return false;
    const std::string name =
        placementName ? *placementName : AdSettings::GetSettings()->GetDefaultPlacementName(adType);
    GetPlacementID(adType, name);  // Throws for a kind that has no placements.
    // This counts the request even if the unit then has nothing to show. Rewarded videos skip the
    // pacing, as the player asks for them by kind, not by chance of timing.
    if (adType == AdType::Interstitial && !self->CheckFullScreenAdRules()) return false;
    const Ref<BaseAd> ad = self->GetAd(adType);
    return ad && ad->Show(name);
}

void AdManager::HideAd(AdType adType) {
    if (adType != AdType::Banner) return;
    if (const Ref<BaseAd> banner = FindAd(adType)) banner->Hide();
}

bool AdManager::IsAdReady(AdType adType) {
    const Ref<BaseAd> ad = FindAd(adType);
    return ad && ad->Ready();
}

bool AdManager::IsBannerVisible() {
    return IsCreated() && Instance()->m_Banner && Instance()->m_Banner->Shown();
}

float AdManager::BannerYMax() {
    return IsBannerVisible() ? Instance()->m_Banner->GetYMax() : 0.0f;
}

std::string AdManager::GetPlacementID(AdType adType, const std::string& placementName) {
    return AdSettings::GetSettings()->GetPlacementID(adType, placementName);
}

std::string AdManager::GetPlatformAssemblyQualifiedType(const std::string& platformName) {
    return platformName + ASSEMBLYQUALIFIEDNAME_SUFFIX;
}

// The result does not own the unit. It is null before `CreateUnits` and for a kind that the
// settings leave off.
Ref<BaseAd> AdManager::GetAd(AdType adType) const {
    switch (adType) {
        case AdType::Banner:
            return m_Banner.get();
        case AdType::Interstitial:
            return m_Interstitial.get();
        case AdType::RewardedVideo:
            return m_RewardedVideo.get();
        default:
            return nullptr;
    }
}

bool AdManager::FakeInterstitialsAvailable() const {
    return AdSettings::GetSettings()->FakeInterstitialsAvailable;
}

bool AdManager::FakeRewardedVideosAvailable() const {
    return AdSettings::GetSettings()->FakeRewardedVideosAvailable;
}

void AdManager::StartAction(std::function<void()> action) {
    const std::lock_guard lock(pendingActionsLock);
    m_PendingActions.push_back(std::move(action));
}

void AdManager::AdSeen(AdType adType, std::string placementName, NetworkName network) {
    if (adType == AdType::RewardedVideo) MobileToolkitProfile::Instance().AdRewardedSeen();
    if (adType == AdType::Interstitial) MobileToolkitProfile::Instance().AdInterSeen();
    onAdSeen->Raise(adType, placementName, network);
}

void AdManager::AdClicked(AdType adType, std::string placementName, NetworkName network) {
    onAdClicked->Raise(adType, placementName, network);
}

// Whichever full-screen kind closes, both the count and the clock start over, so the next
// interstitial is paced from here.
void AdManager::AdClosed(AdType adType) {
    if (!IsFullScreen(adType)) return;
    m_InterstitialTriesSinceLast = 0;
    m_LastFullScreenAdTimestamp = TimeExtensions::ToTimestamp(DateTime::Now());
}

// Listeners hear of the status before the volume changes. A unit has to send `Hide` after `Show`,
// or the sound stays off.
void AdManager::SendAdStatusNotification(AdType adType, AdStatus status) {
    onAdStatusChanged->Raise(adType, status);
    if (!IsFullScreen(adType) || !Audio::AudioManager::IsCreated()) return;
    if (status == AdStatus::Show) Audio::AudioManager::VolumeOff();
    if (status == AdStatus::Hide) Audio::AudioManager::VolumeOn();
}

Ref<BaseAd> AdManager::FindAd(AdType adType) {
    const Ref<AdManager> self = Instance();
    return self ? self->GetAd(adType) : nullptr;
}

std::unique_ptr<AdPlatform> AdManager::CreatePlatform(const std::string& className) {
    for (const TypeInfo* type : Registry::TypesDerivedFrom(TypeOf<AdPlatform>())) {
        // The name must match the registered one exactly; the assembly suffix appears only in the
        // error text.
        if (type->name == className) return Create<AdPlatform>(*type);
    }
    throw std::invalid_argument("[AdFlow] There is no ad platform " +
                                GetPlatformAssemblyQualifiedType(className));
}

void AdManager::Update() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(pendingActionsLock);
        // Taking the whole queue keeps the lock short. The actions run after it is released, so
        // one may call `StartAction` without a deadlock; what it adds waits for the next update.
        actions.swap(m_PendingActions);
    }
    for (const auto& action : actions | std::views::reverse) Guarded(this, action);
}

void AdManager::_Initialize() {
    // The platform is set before the routine first waits, so a second call during the start-up
    // does nothing.
    if (!m_ActivePlatform) StartRoutine(InitializeRoutine());
}

Routine AdManager::InitializeRoutine() {
    const std::shared_ptr<AdSettings> settings = AdSettings::GetSettings();
    // These copies replace limits set through the setters before this point; later calls to the
    // setters override the settings.
    m_MaxTimeBetweenFullScreenAd = settings->MaxTimeBetweenFullScreenAd;
    m_MaxTriesBetweenInterstitials = settings->MaxTriesBetweenInterstitials;

    const std::string& className = settings->MainAdPlatformClassName;
    m_ActivePlatform = CreatePlatform(className.empty() ? FAKEADS_PLATFORMTYPE : className);
    // An answer already given reaches the platform before its `Initialize`, so `SetConsent` must
    // work before the settings fields are filled. Later answers come through the event.
    if (MobileToolkitProfile::Instance().IsConsentAnswered()) OnGDPRConsentChanged();
    GDPR::OnConsentChanged->Add(this, &AdManager::OnGDPRConsentChanged);
    co_await m_ActivePlatform->Initialize();

    CreateUnits(*settings);
    // Without this the timestamp would still be 0 and a time limit would count as long past at the
    // first request.
    m_LastFullScreenAdTimestamp = TimeExtensions::ToTimestamp(DateTime::Now());
    m_ActivePlatform->PostInitialization();
    m_IsInitialized = true;
}

void AdManager::CreateUnits(const AdSettings& settings) {
    if (settings.EnableBanners) {
        // The unit is stored before `ShowAd` runs, because that looks it up through `GetAd`.
        m_Banner = m_ActivePlatform->CreateBanner(*this);
        m_Banner->Load();
        if (settings.ShowBannerOnLoad) ShowAd(AdType::Banner);
    }
    if (settings.EnableInterstitials) {
        m_Interstitial = m_ActivePlatform->CreateInterstitial(*this);
        m_Interstitial->Load();
    }
    if (settings.EnableRewardedVideos) {
        m_RewardedVideo = m_ActivePlatform->CreateRewardedVideo(*this);
        m_RewardedVideo->Load();
    }
}

void AdManager::OnGDPRConsentChanged() {
    m_ActivePlatform->SetConsent(MobileToolkitProfile::Instance().AdsConsent());
}

bool AdManager::CheckFullScreenAdRules() {
    const int maxTries = m_MaxTriesBetweenInterstitials;
    const int maxTime = m_MaxTimeBetweenFullScreenAd;
    // Counted even when no limit is set, so the count is right if one is set later. Only
    // `AdClosed` resets it.
    ++m_InterstitialTriesSinceLast;
    if (maxTries == 0 && maxTime == 0) return true;
    // Either limit is enough, and one of 0 takes no part. With 3 tries and no time limit, requests
    // 1 and 2 are refused, and the third and later ones pass until a full-screen ad closes.
    return (maxTries > 0 && m_InterstitialTriesSinceLast >= maxTries) ||
           (maxTime > 0 && TimeExtensions::SecondsSinceTimestamp(m_LastFullScreenAdTimestamp) > maxTime);
}

}  // namespace Orvane::MobileToolkit::Ads
