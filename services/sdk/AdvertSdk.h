#pragma once
// What the game asks of an advert mediation SDK, and the events it raises (on a thread of its own).

#include <string>
#include <functional>

namespace Corvane::Sdk {

// In the order the adapter subscribes to them.
enum class AdSdkEvent {
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoStarted,
    RewardedVideoEnded,
    RewardedVideoRewarded,
    RewardedVideoShowFailed,
    RewardedVideoClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
};
inline constexpr int kAdSdkEventCount = 21;

class IAdvertSdk {
public:
    // Any thread may call it; it must not block.
    using Listener = std::function<void(AdSdkEvent)>;

    virtual ~IAdvertSdk() = default;
    // Set once, before Init.
    virtual void SetListener(Listener listener) = 0;
    virtual void Init(const std::string& appKey) = 0;
    // top: at the top of the screen, else at the bottom.
    virtual void LoadBanner(bool top) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Corvane::Sdk
