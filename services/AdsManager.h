#pragma once
// The advert entry point: banner, interstitial and rewarded video, and the saved remove-ads flag.

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

#include <functional>
#include <string>

namespace Corvane::Ads {

class AdsManager : public SingletonMono<AdsManager>, public PlaceholderSaveBlock {
public:
    AdsManager() : PlaceholderSaveBlock("ads") {}
    // true while a banner shows.
    static inline engine::Event<bool> EventOnBannerAdsChanged;
    static inline engine::Event<bool> EventOnRewardAdsChanged;

    bool RemoveAds = false;

    // No advert network is wired in yet: nothing shows and nothing is ever available.
    bool IsAdsRemoved() const { return RemoveAds; }
    void ShowBanner() {}
    void HideBanner() {}
    // True when an interstitial shows; the callback runs when it closes.
    bool ShowInterstitial(std::function<void()> /*callback*/, const std::string& /*location*/) { return false; }
    bool IsRewardAvailable() const { return false; }
    // The callback gets true when the video earned its reward.
    void ShowRewardVideo(std::function<void(bool)> callback, const std::string& /*location*/) {
        if (callback) callback(false);
    }
    // Adverts removed for good.
    void PurchaseRemoveAds() {
        RemoveAds = true;
        SetDataChanged(true);
    }
};

}  // namespace Corvane::Ads
