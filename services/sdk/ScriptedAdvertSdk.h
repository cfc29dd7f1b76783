#pragma once
// The advert SDK for tests: no thread, no screen. It records the game's calls, answers availability as the
// test sets it, and raises any event when the test says so (on the test's thread, at once).

#include "services/sdk/AdvertSdk.h"

#include <string>
#include <vector>

namespace Corvane::Sdk {

class ScriptedAdvertSdk : public IAdvertSdk {
public:
    bool interstitialReady_ = false;
    bool rewardedVideoAvailable_ = false;
    std::vector<std::string> calls_;  // "LoadBanner(bottom)", "ShowRewardedVideo", ...

    void Raise(AdSdkEvent event) {
        if (listener_) listener_(event);
    }

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void Init(const std::string& appKey) override { calls_.push_back(appKey.empty() ? "Init" : "Init(key)"); }
    void LoadBanner(bool top) override { calls_.push_back(top ? "LoadBanner(top)" : "LoadBanner(bottom)"); }
    void DisplayBanner() override { calls_.push_back("DisplayBanner"); }
    void HideBanner() override { calls_.push_back("HideBanner"); }
    void LoadInterstitial() override { calls_.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() override { return interstitialReady_; }
    void ShowInterstitial() override { calls_.push_back("ShowInterstitial"); }
    bool IsRewardedVideoAvailable() override { return rewardedVideoAvailable_; }
    void ShowRewardedVideo() override { calls_.push_back("ShowRewardedVideo"); }
    void OnApplicationPause(bool paused) override { calls_.push_back(paused ? "Pause" : "Resume"); }

    int CountOf(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls_) n += c == call;
        return n;
    }

private:
    Listener listener_;
};

}  // namespace Corvane::Sdk
