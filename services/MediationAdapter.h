#pragma once
// The adapter of the advert mediation SDK (the local test network unless a test gives another). Every SDK
// event is relayed onto the main thread before it touches any state.

#include "services/BaseAdsAdapter.h"
#include "services/sdk/AdvertSdk.h"

#include "engine/core/Object.h"

#include <memory>

namespace Corvane::Ads {

class MediationAdapter : public BaseAdsAdapter {
public:
    // Unscaled seconds a rewarded video must stay on screen to pay without the network's reward event.
    static constexpr float kRewardInsuranceSeconds = 20;

    MediationAdapter();
    ~MediationAdapter() override;

    void Init(const MediationAdapterConfig* config) override;
    void StartAdsThread(std::array<bool, 3> status) override;
    void SetBannerPosition(BannerPosition position) override;
    void RequestBannerAds() override;
    void RequestInterstitialAds() override;
    bool IsInterstitialAvailable() override;
    bool IsRewardedVideoAvailable() override;
    void ShowAdsBanner() override;
    void HideAdsBanner() override;
    bool ShowAdsInterstitial(std::function<void()> callback) override;
    bool ShowAdsReward(std::function<void(bool)> callback) override;
    void OnApplicationPause(bool paused) override;

    // Main thread: what the relay of one SDK event does.
    void HandleSdkEvent(Sdk::AdSdkEvent event);
    static bool IsTopPosition(BannerPosition position);

    AdsLoadState BannerLoadState() const { return mBannerLoadState; }
    AdsLoadState OwnInterstitialLoadState() const { return mInterstitialLoadState; }
    bool HaveRewarded() const { return mHaveRewarded; }

private:
    engine::Routine CRAdsRewardInsurance();
    void OnRewardedVideoOpened();
    void HandleRewardedEvent(Sdk::AdSdkEvent event);
    void HandleInterstitialEvent(Sdk::AdSdkEvent event);
    void HandleBannerEvent(Sdk::AdSdkEvent event);

    AdsLoadState mBannerLoadState = AdsLoadState::Idle;
    AdsLoadState mInterstitialLoadState = AdsLoadState::Idle;
    MediationAdapterConfig Config;
    bool mHaveRewarded = false;
    engine::RoutineHandle insurance_;
    // The relays' way back to this adapter: read on the main thread only.
    std::shared_ptr<engine::Ref<MediationAdapter>> self_;
    std::unique_ptr<Sdk::IAdvertSdk> sdk_;
};

}  // namespace Corvane::Ads
