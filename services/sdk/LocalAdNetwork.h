#pragma once
// The local test advert network: no real network, adverts are the game's own test screens. Loads finish and
// events are raised from the network's own thread after the delays of its scenario, as a real SDK does.

#include "services/sdk/AdNetworkScenario.h"
#include "services/sdk/AdvertSdk.h"
#include "services/sdk/SdkWorker.h"

#include "engine/core/Object.h"

#include <array>
#include <mutex>

namespace Corvane::Sdk {

class TestAdScreen;

class LocalAdNetwork : public IAdvertSdk {
public:
    explicit LocalAdNetwork(AdNetworkScenario scenario);
    ~LocalAdNetwork() override;

    void SetListener(Listener listener) override;
    void Init(const std::string& appKey) override;
    void LoadBanner(bool top) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool) override {}

private:
    using Type = AdNetworkScenario::Type;

    void Raise(AdSdkEvent event);
    void StartLoad(Type type);
    void FinishLoad(Type type);
    bool IsLoaded(Type type);
    // Main thread: true when the show failed (and its event is on its way).
    bool ShowFails(Type type, AdSdkEvent failEvent);
    // False when the menu stack cannot show it: the show then fails.
    bool OpenScreen(Type type);

    const AdNetworkScenario scenario_;

    std::mutex mutex_;  // guards what the worker and the main thread share
    Listener listener_;
    std::array<bool, 3> loaded_{};
    std::array<bool, 3> loading_{};
    std::array<std::size_t, 3> loads_{};

    // Main thread only.
    std::array<std::size_t, 3> shows_{};
    bool bannerWanted_ = false;
    bool bannerTop_ = false;
    engine::Ref<TestAdScreen> screen_;

    // Last, so its thread stops before the rest goes.
    SdkWorker worker_;
};

}  // namespace Corvane::Sdk
