/*
 * Runs one request coroutine per advert type and keeps the callback of the advert on screen until
 * it closes. StartAdsThread turns the loops on and off, and each loop polls the virtual state and
 * request methods that a network adapter overrides. Such an adapter reports a closed advert
 * through EndRewardedVideo or EndInterstitial, which hand the result to the kept callback.
 */
#include "services/BaseAdsAdapter.h"

#include "engine/core/Log.h"

namespace Corvane::Ads {

void BaseAdsAdapter::Init(const MediationAdapterConfig* config) {
    // Copies just the base part, the timing values; platform settings are not kept here.
    if (config) mConfig = *config;
    mInited = true;
}

void BaseAdsAdapter::StartAdsThread(std::array<bool, 3> status) {
    // Returns before any flag is recorded, so the same call made after Init still sees a change
    // and starts the loops.
    if (!mConfig) return;
    for (std::size_t i = 0; i < status.size(); ++i) {
        if (status[i] == mAdsEnable[i]) continue;
        // Set before the routine starts, because the loop runs only while its flag is on. The
        // index is the AdsType value.
        mAdsEnable[i] = status[i];
        if (status[i]) {
            mAdsThreadHolder[i] = StartRoutine(CRAutoRequestThread(static_cast<AdsType>(i)));
        } else {
            StopRoutine(mAdsThreadHolder[i]);
            mAdsThreadHolder[i] = {};
        }
    }
}

bool BaseAdsAdapter::IsLoopRunning(AdsType type) const { return mAdsThreadHolder[static_cast<std::size_t>(type)].IsRunning(); }

bool BaseAdsAdapter::ShowAdsInterstitial(std::function<void()> callback) {
    mInterstitialEndCallback = std::move(callback);
    return false;
}

bool BaseAdsAdapter::ShowAdsReward(std::function<void(bool)> callback) {
    mVideoRewardCallback = std::move(callback);
    return false;
}

void BaseAdsAdapter::AddRewardCallback(std::function<void(bool)> callback) {
    if (!callback) return;
    // The old callback is moved into the new one before the assignment replaces it, so repeated
    // calls build a chain in the order they were added.
    mVideoRewardCallback = [first = std::move(mVideoRewardCallback), then = std::move(callback)](bool rewarded) {
        if (first) first(rewarded);
        then(rewarded);
    };
}

void BaseAdsAdapter::EndRewardedVideo(bool rewarded) {
    // Taken out and the flags cleared before the call, so a callback that shows another advert can
    // store its own without losing it here.
    auto callback = std::move(mVideoRewardCallback);
    mVideoRewardCallback = nullptr;
    mInterstitialShowing = false;
    mRewardedVideoShowing = false;
    if (callback) callback(rewarded);
}

void BaseAdsAdapter::EndInterstitial() {
    auto callback = std::move(mInterstitialEndCallback);
    mInterstitialEndCallback = nullptr;
    mInterstitialShowing = false;
    if (callback) callback();
}

engine::Routine BaseAdsAdapter::CRAutoRequestThread(AdsType type) {
    float firstDelay = mConfig ? mConfig->AdsFirstDelayTime : 0;
    // Staggers the first requests: with a delay of 10 seconds, banner starts at 10, interstitial
    // at 12 and rewarded video at 14.
    co_await engine::WaitForSecondsRealtime{firstDelay + 2.0f * static_cast<float>(type)};
    const engine::WaitForSecondsRealtime longWait{kLongWaitSeconds};
    const engine::WaitForSecondsRealtime shortWait{kShortWaitSeconds};
    while (IsEnabled(type)) {
        bool waited = false;
        if (type == AdsType::Banner) {
            RequestBannerAds();
            co_await longWait;
        } else if (type == AdsType::Interstitial) {
            // This flag covers both full-screen kinds, so a rewarded video also holds back the
            // interstitial request.
            while (mInterstitialShowing) {
                waited = true;
                co_await shortWait;
            }
            while (IsInterstitialAvailable()) {
                waited = true;
                co_await shortWait;
            }
            RequestInterstitialAds();
            while (InterstitialLoadState() == AdsLoadState::Downloading) {
                waited = true;
                co_await shortWait;
            }
            // A failed load waits 5 seconds before the next round tries again.
            if (InterstitialLoadState() == AdsLoadState::Error) {
                waited = true;
                co_await longWait;
            }
        } else if (type == AdsType::RewardedVideo) {
            while (mRewardedVideoShowing) co_await shortWait;
            while (IsRewardedVideoAvailable()) co_await shortWait;
            RequestRewardAds();
            while (RewardedVideoLoadState() == AdsLoadState::Downloading) co_await shortWait;
            if (RewardedVideoLoadState() == AdsLoadState::Error) co_await longWait;
        } else {
            engine::Log::Error("Missing request function for ads type {}", AdsTypeName(type));
        }
        // Guarantees a pause in every round; without it a request that leaves the state Idle would
        // spin in one frame. Banner and rewarded rounds don't set waited, so a banner round takes
        // 5 + 1 = 6 seconds.
        if (!waited) co_await shortWait;
    }
}

}  // namespace Corvane::Ads
