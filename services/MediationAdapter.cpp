/*
 * Drives the advert SDK and turns its events into load states, callbacks and click tracking. The
 * SDK's listener only queues each event; HandleSdkEvent then runs on the main thread and picks the
 * rewarded, interstitial or banner handler. A show method stores the caller's callback, and the
 * closed or failed event later ends the advert with it. Videos and interstitials share
 * mInterstitialShowing, so one full-screen advert keeps out another. Init has to come first:
 * without sdk_ requests do nothing and the full-screen show calls return false.
 */
#include "services/MediationAdapter.h"

#include "engine/core/Time.h"
#include "framework/MainThreadDispatcher.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"
#include "services/sdk/SdkProvider.h"

namespace Corvane::Ads {

using Sdk::AdSdkEvent;

MediationAdapter::MediationAdapter() = default;
MediationAdapter::~MediationAdapter() = default;

void MediationAdapter::Init(const MediationAdapterConfig* config) {
    if (config) Config = *config;
    mConfig = Config;
    MainThreadDispatcher::I();  // the relays need a dispatcher to drain them
    // Made before the listener that copies it. Queued events share this reference and may outlive
    // the adapter; get() then gives null and the event is dropped.
    self_ = std::make_shared<engine::Ref<MediationAdapter>>(this);
    sdk_ = Sdk::SdkProvider::MakeAdvert();
    // Set before the SDK's Init, so that events raised while it starts are not missed.
    sdk_->SetListener([self = self_](AdSdkEvent event) {
        MainThreadDispatcher::Enqueue([self, event] {
            if (MediationAdapter* adapter = self->get()) adapter->HandleSdkEvent(event);
        });
    });
    sdk_->Init(Config.Platform().AppId);
    mInited = true;
}

void MediationAdapter::StartAdsThread(std::array<bool, 3> status) {
    BaseAdsAdapter::StartAdsThread(status);
    // The rewarded loop only waits once: the network loads videos by itself.
    SetEnabled(AdsType::RewardedVideo, false);
}

bool MediationAdapter::IsTopPosition(BannerPosition position) {
    return position == BannerPosition::Top || position == BannerPosition::TopLeft || position == BannerPosition::TopRight;
}

void MediationAdapter::SetBannerPosition(BannerPosition position) {
    mBannerPosition = position;
    RequestBannerAds();
}

void MediationAdapter::RequestBannerAds() {
    // A load starts only from Idle or Error, so repeated calls during a download or with a loaded
    // banner ask for nothing, while a failed load can be tried again.
    if (!sdk_ || (mBannerLoadState != AdsLoadState::Idle && mBannerLoadState != AdsLoadState::Error)) return;
    sdk_->LoadBanner(IsTopPosition(mBannerPosition));
    mBannerLoadState = AdsLoadState::Downloading;
}

void MediationAdapter::RequestInterstitialAds() {
    if (!sdk_ || sdk_->IsInterstitialReady() || mInterstitialLoadState == AdsLoadState::Downloading) return;
    mInterstitialLoadState = AdsLoadState::Downloading;
    sdk_->LoadInterstitial();
}

bool MediationAdapter::IsInterstitialAvailable() { return sdk_ && sdk_->IsInterstitialReady(); }
bool MediationAdapter::IsRewardedVideoAvailable() { return sdk_ && sdk_->IsRewardedVideoAvailable(); }

void MediationAdapter::ShowAdsBanner() {
    // Remembered even while no banner is loaded: the BannerLoaded event checks it and calls this
    // method again, and only then do listeners hear that the banner is there.
    mBannerVisibility = true;
    if (!sdk_) return;
    sdk_->DisplayBanner();
    if (mBannerLoadState == AdsLoadState::Loaded) AdsManager::EventOnBannerAdsChanged.Invoke(true);
}

void MediationAdapter::HideAdsBanner() {
    mBannerVisibility = false;
    if (sdk_) sdk_->HideBanner();
    AdsManager::EventOnBannerAdsChanged.Invoke(false);
}

bool MediationAdapter::ShowAdsInterstitial(std::function<void()> callback) {
    if (!IsInterstitialAvailable() || mInterstitialShowing) return false;
    EndInterstitial();  // a kept callback whose advert never opened ends before the new one
    // Stored before the SDK is asked to show, so that the closing event finds it.
    mInterstitialEndCallback = std::move(callback);
    sdk_->ShowInterstitial();
    return true;
}

bool MediationAdapter::ShowAdsReward(std::function<void(bool)> callback) {
    // An opened video raises mInterstitialShowing as well, so this refuses a video over an
    // interstitial and over another video.
    if (!IsRewardedVideoAvailable() || mInterstitialShowing) return false;
    EndRewardedVideo(false);  // a kept callback whose video never opened ends unpaid before the new one
    mVideoRewardCallback = std::move(callback);
    sdk_->ShowRewardedVideo();
    return true;
}

void MediationAdapter::OnApplicationPause(bool paused) {
    if (sdk_) sdk_->OnApplicationPause(paused);
}

void MediationAdapter::HandleSdkEvent(AdSdkEvent event) {
    // Relies on the order of AdSdkEvent: rewarded events up to RewardedVideoClicked, then
    // interstitial ones up to InterstitialClosed, then banner ones. A new event has to stand
    // within its group, or the wrong handler gets it and ignores it in its default branch.
    if (event <= AdSdkEvent::RewardedVideoClicked)
        HandleRewardedEvent(event);
    else if (event <= AdSdkEvent::InterstitialClosed)
        HandleInterstitialEvent(event);
    else
        HandleBannerEvent(event);
}

void MediationAdapter::OnRewardedVideoOpened() {
    mInterstitialShowing = true;
    mRewardedVideoShowing = true;
    // A flag left from an earlier video must not pay this one. The old countdown is stopped for
    // the same reason, as it could raise the flag too early.
    mHaveRewarded = false;
    StopRoutine(insurance_);
    insurance_ = StartRoutine(CRAdsRewardInsurance());
}

void MediationAdapter::HandleRewardedEvent(AdSdkEvent event) {
    switch (event) {
    case AdSdkEvent::RewardedVideoOpened: OnRewardedVideoOpened(); break;
    case AdSdkEvent::RewardedVideoClosed: {
        // Copied and cleared before the video is ended, so the flag is already down when the
        // callback runs.
        bool rewarded = mHaveRewarded;
        mHaveRewarded = false;
        EndRewardedVideo(rewarded);
        break;
    }
    case AdSdkEvent::RewardedVideoAvailabilityChanged: InternalEventOnRewardAdsChanged.Invoke(); break;
    case AdSdkEvent::RewardedVideoRewarded: mHaveRewarded = true; break;
    // A video that failed to show counts as closed unpaid, so its callback still runs once.
    case AdSdkEvent::RewardedVideoShowFailed:
        mHaveRewarded = false;
        EndRewardedVideo(false);
        break;
    case AdSdkEvent::RewardedVideoClicked: Analytics::TrackingManager::I()->TrackAdsClick(AdsType::RewardedVideo); break;
    default: break;
    }
}

void MediationAdapter::HandleInterstitialEvent(AdSdkEvent event) {
    switch (event) {
    case AdSdkEvent::InterstitialReady: mInterstitialLoadState = AdsLoadState::Loaded; break;
    case AdSdkEvent::InterstitialLoadFailed: mInterstitialLoadState = AdsLoadState::Error; break;
    case AdSdkEvent::InterstitialShowFailed: EndInterstitial(); break;
    case AdSdkEvent::InterstitialClicked: Analytics::TrackingManager::I()->TrackAdsClick(AdsType::Interstitial); break;
    case AdSdkEvent::InterstitialOpened: mInterstitialShowing = true; break;
    case AdSdkEvent::InterstitialClosed:
        EndInterstitial();
        mInterstitialLoadState = AdsLoadState::Idle;
        break;
    default: break;
    }
}

void MediationAdapter::HandleBannerEvent(AdSdkEvent event) {
    switch (event) {
    case AdSdkEvent::BannerLoaded:
        // Set before ShowAdsBanner, which announces the banner only in the Loaded state.
        mBannerLoadState = AdsLoadState::Loaded;
        if (mBannerVisibility) ShowAdsBanner();
        break;
    case AdSdkEvent::BannerLoadFailed: mBannerLoadState = AdsLoadState::Error; break;
    case AdSdkEvent::BannerClicked: Analytics::TrackingManager::I()->TrackAdsClick(AdsType::Banner); break;
    default: break;
    }
}

// Counts unscaled seconds, so a paused match or slow motion does not stretch it.
engine::Routine MediationAdapter::CRAdsRewardInsurance() {
    // Stands in for a reward event that does not come. Without that event, a video closed after 12
    // seconds ends unpaid, while one closed after 25 has passed the 20 and is paid.
    float countdown = kRewardInsuranceSeconds;
    while (mRewardedVideoShowing && countdown > 0) {
        co_await engine::NextFrame{};
        if (!mRewardedVideoShowing) co_return;
        countdown -= engine::Time::unscaledDeltaTime();
    }
    if (mRewardedVideoShowing) mHaveRewarded = true;
}

}  // namespace Corvane::Ads
