#pragma once
// The advert entry point: banner, interstitial and rewarded video, and the saved remove-ads flag.

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

namespace Corvane::Ads {

class AdsManager : public SingletonMono<AdsManager>, public PlaceholderSaveBlock {
public:
    AdsManager() : PlaceholderSaveBlock("ads") {}
    // true while a banner shows.
    static inline engine::Event<bool> EventOnBannerAdsChanged;
    static inline engine::Event<bool> EventOnRewardAdsChanged;

    bool RemoveAds = false;
    // Adverts removed for good.
    void PurchaseRemoveAds() {
        RemoveAds = true;
        SetDataChanged(true);
    }
};

}  // namespace Corvane::Ads
