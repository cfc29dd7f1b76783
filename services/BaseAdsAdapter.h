#pragma once
// The network-independent part of an advert adapter: one request loop per advert type, what is on screen,
// and the callbacks kept until the advert on screen closes. Every callback runs exactly once.

#include "services/AdsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <array>
#include <functional>
#include <optional>

namespace Corvane::Ads {

class BaseAdsAdapter : public engine::Behaviour {
public:
    enum class AdsLoadState { Idle = 0, Downloading = 1, Loaded = 2, Error = 3 };
    static constexpr float kLongWaitSeconds = 5;
    static constexpr float kShortWaitSeconds = 1;

    static inline engine::Event<> InternalEventOnBannerAdsChanged;
    static inline engine::Event<> InternalEventOnInterstitialAdsChanged;
    static inline engine::Event<> InternalEventOnRewardAdsChanged;

    virtual void Init(const MediationAdapterConfig* config);
    // (banner, interstitial, rewarded video): a loop starts where a flag turns on and stops where it turns off.
    virtual void StartAdsThread(std::array<bool, 3> status);
    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerVisibility = true; }
    virtual void HideAdsBanner() { mBannerVisibility = false; }
    virtual bool ShowAdsInterstitial(std::function<void()> callback);
    virtual bool ShowAdsReward(std::function<void(bool)> callback);
    virtual bool IsInterstitialAvailable() { return false; }
    virtual AdsLoadState InterstitialLoadState() { return AdsLoadState::Idle; }
    virtual bool IsRewardedVideoAvailable() { return false; }
    virtual AdsLoadState RewardedVideoLoadState() { return AdsLoadState::Idle; }
    virtual void AdsRequestCallback(AdsType, bool) {}
    virtual engine::Routine CRAutoRequestThread(AdsType type);
    virtual void RequestBannerAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void RequestRewardAds() {}

    // Runs the given action after the kept video callback, with the same value.
    void AddRewardCallback(std::function<void(bool)> callback);

    bool IsInited() const { return mInited; }
    bool IsLoopRunning(AdsType type) const;
    bool IsInterstitialShowing() const { return mInterstitialShowing; }
    bool IsRewardedVideoShowing() const { return mRewardedVideoShowing; }

protected:
    // Runs the kept callback once and drops it; the showing flags go off.
    void EndRewardedVideo(bool rewarded);
    void EndInterstitial();
    bool IsEnabled(AdsType type) const { return mAdsEnable[static_cast<std::size_t>(type)]; }
    void SetEnabled(AdsType type, bool on) { mAdsEnable[static_cast<std::size_t>(type)] = on; }

    bool mInited = false;
    std::optional<BaseAdapterConfig> mConfig;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    std::array<bool, 3> mAdsEnable{};
    std::array<engine::RoutineHandle, 3> mAdsThreadHolder;
    bool mBannerVisibility = false;
    std::function<void(bool)> mVideoRewardCallback;
    std::function<void()> mInterstitialEndCallback;
    bool mInterstitialShowing = false;  // a full-screen advert of either kind is on screen
    bool mRewardedVideoShowing = false;
};

}  // namespace Corvane::Ads
