#pragma once
// The advert entry point: banner, interstitial and rewarded video with a completion callback, the saved
// remove-ads flag and the count of paid videos (save block "ads"). The scene holds it as a GameAds.

#include "services/AdsTypes.h"

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads {

class BaseAdsAdapter;

class AdsManager : public SingletonMono<AdsManager>, public ISaveData {
public:
    struct SaveData {
        bool RemoveAds = false;     // never cleared once set
        int RewardAdsViewed = 0;    // videos that ended with a reward
    };

    static constexpr const char* kBlockName = "ads";

    // true while a banner shows.
    static inline engine::Event<bool> EventOnBannerAdsChanged;
    // Nothing raises it: interstitial availability is asked, not announced.
    static inline engine::Event<bool> EventOnInterstitialAdsChanged;
    static inline engine::Event<bool> EventOnRewardAdsChanged;

    MediationAdapterConfig _Config;
    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;

    void Awake() override { Init(); }

    virtual const MediationAdapterConfig& CurrentConfig() const { return _Config; }
    virtual bool IsAdsRemoved() const { return mSaveData && mSaveData->RemoveAds; }

    void ShowBanner();
    void HideBanner();
    // True when the interstitial shows; the callback then runs once, on the main thread, when it closes.
    bool ShowInterstitial(std::function<void()> callback, const std::string& reason);
    // The callback runs once on the main thread: true when the video paid, false when it closed early,
    // failed or was refused (then on the next frame).
    void ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason);
    bool IsRewardAvailable() const;
    bool IsInterstitialAvailabie() const;
    void PurchaseRemoveAds();
    void SetBannerPosition(BannerPosition position);
    int GetRewardAdsViewNumber() const { return mSaveData ? mSaveData->RewardAdsViewed : 0; }
    BaseAdsAdapter* Adapter() const { return _Adapter.get(); }

    nlohmann::ordered_json GetData() override;
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    static SaveData ParseSaveData(const std::string& data);

protected:
    void Init();

private:
    void OnRewardAdsViewed(bool rewarded);
    void StartLoops();
    engine::Routine CRRefused(std::function<void(bool)> callback);

    engine::Ref<BaseAdsAdapter> _Adapter;
    bool mInited = false;
    std::optional<SaveData> mSaveData;
    bool dataChanged_ = false;
    engine::Subscription interstitialRelay_, rewardRelay_;
};

}  // namespace Corvane::Ads
