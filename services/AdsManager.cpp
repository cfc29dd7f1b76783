/*
 * Routes advert requests to a mediation adapter and keeps the saved record of removed ads and paid
 * videos. Init creates the adapter once, from Awake or SetData, whichever comes first, and relays
 * its availability events to the public ones. Loading the save or buying the removal restarts the
 * adapter's loops with flags drawn from that record. The removal stops banners and interstitials,
 * while rewarded videos stay available.
 */
#include "services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "framework/save/SaveGameManager.h"
#include "game/JsonRead.h"
#include "menus/DailyTaskManager.h"
#include "services/MediationAdapter.h"
#include "services/TrackingManager.h"

#include <algorithm>

namespace Corvane::Ads {
namespace {

constexpr int kWatchVideoMission = 3;

Analytics::TrackingManager::Params Location(const std::string& reason) {
    Analytics::TrackingManager::Params params = Analytics::TrackingManager::Params::object();
    params["location"] = reason;
    return params;
}

}  // namespace

void AdsManager::Init() {
    // Awake and SetData both call this, in either order; a second pass would create another
    // adapter and another pair of relays.
    if (mInited) return;
    mInited = true;
    auto* object = engine::CreateGameObject("AdsAdapter", gameObject()->transform());
    auto* adapter = object->AddComponent<MediationAdapter>();
    _Adapter = adapter;
    adapter->Init(&CurrentConfig());
    adapter->SetBannerPosition(_DefaultBannerPosition);
    // The value sent is what the network says now, not what came with its event.
    engine::Ref<BaseAdsAdapter> ref = _Adapter;
    // The relayed events are static and can outlive the adapter, so the handler holds a checked
    // reference and stays silent once the adapter is gone.
    interstitialRelay_ = BaseAdsAdapter::InternalEventOnInterstitialAdsChanged.Subscribe([ref] {
        if (ref) EventOnInterstitialAdsChanged.Invoke(ref->IsInterstitialAvailable());
    });
    rewardRelay_ = BaseAdsAdapter::InternalEventOnRewardAdsChanged.Subscribe([ref] {
        if (ref) EventOnRewardAdsChanged.Invoke(ref->IsRewardedVideoAvailable());
    });
}

void AdsManager::ShowBanner() {
    if (!IsAdsRemoved() && _Adapter) _Adapter->ShowAdsBanner();
}

void AdsManager::HideBanner() {
    // Does not ask whether ads are removed, so a banner already showing at the purchase can still
    // be hidden.
    if (_Adapter) _Adapter->HideAdsBanner();
}

bool AdsManager::ShowInterstitial(std::function<void()> callback, const std::string& reason) {
    // With ads removed or no adapter, the test ends before the callback is handed over: it never
    // runs, and the caller must carry on by itself after false.
    if (IsAdsRemoved() || !_Adapter || !_Adapter->ShowAdsInterstitial(std::move(callback))) return false;
    Analytics::TrackingManager::I()->TrackAdsView(AdsType::Interstitial, Location(reason));
    return true;
}

void AdsManager::ShowRewardVideo(std::function<void(bool)> callback, const std::string& reason) {
    // The callback is passed as a copy because the refusal branch below still needs it.
    if (_Adapter && _Adapter->ShowAdsReward(callback)) {
        engine::Ref<AdsManager> self(this);
        // Counting is attached only to a video the adapter accepted, apart from the caller's
        // callback, and is skipped if this manager has gone by then.
        _Adapter->AddRewardCallback([self](bool rewarded) {
            if (self) self->OnRewardAdsViewed(rewarded);
        });
        Analytics::TrackingManager::I()->TrackAdsView(AdsType::RewardedVideo, Location(reason));
    } else if (callback) {
        StartRoutine(CRRefused(std::move(callback)));
    }
    DailyTaskManager::I()->UpdateMissionProgress(kWatchVideoMission, 1);
}

// Never inside the caller's own call: it may still be setting up what the callback touches.
engine::Routine AdsManager::CRRefused(std::function<void(bool)> callback) {
    // The callback is a by-value parameter, so it lives in the coroutine across this wait, after
    // ShowRewardVideo has returned.
    co_await engine::NextFrame{};
    callback(false);
}

bool AdsManager::IsRewardAvailable() const { return _Adapter && _Adapter->IsRewardedVideoAvailable(); }
bool AdsManager::IsInterstitialAvailabie() const { return _Adapter && _Adapter->IsInterstitialAvailable(); }

void AdsManager::PurchaseRemoveAds() {
    if (!mSaveData) mSaveData = SaveData{};
    mSaveData->RemoveAds = true;
    dataChanged_ = true;
    // The loops were started with the old flags; starting them again makes the purchase count at
    // once.
    StartLoops();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (_Adapter) _Adapter->SetBannerPosition(position);
}

void AdsManager::OnRewardAdsViewed(bool rewarded) {
    if (!rewarded || !mSaveData) return;
    // The count stops at the largest int, since going past it would be signed overflow.
    if (mSaveData->RewardAdsViewed < std::numeric_limits<int>::max()) ++mSaveData->RewardAdsViewed;
    dataChanged_ = true;
}

void AdsManager::StartLoops() {
    if (!_Adapter) return;
    bool removed = IsAdsRemoved();
    // With ads removed the flags are false, false, true; otherwise all three are true.
    _Adapter->StartAdsThread({!removed, !removed, true});
}

nlohmann::ordered_json AdsManager::GetData() {
    SaveData data = mSaveData.value_or(SaveData{});
    return {{"RemoveAds", data.RemoveAds}, {"RewardAdsViewed", data.RewardAdsViewed}};
}

AdsManager::SaveData AdsManager::ParseSaveData(const std::string& data) {
    SaveData record;
    auto json = nlohmann::json::parse(data, nullptr, false);
    // Parsing is set not to throw: broken or empty text gives a discarded value, which is no
    // object, and so the default record is returned.
    if (!json.is_object()) return record;
    JsonRead::Flag(json, "RemoveAds", record.RemoveAds);
    JsonRead::Whole(json, "RewardAdsViewed", record.RewardAdsViewed);
    // A negative count in the save becomes 0, so -5 loads as 0.
    record.RewardAdsViewed = std::max(record.RewardAdsViewed, 0);
    return record;
}

void AdsManager::SetData(const std::string& data) {
    mSaveData = ParseSaveData(data);
    // Empty text means there is no saved block yet; marking the data changed gets the default
    // record written.
    if (data.empty()) dataChanged_ = true;
    // StartLoops does nothing without an adapter, so Init has to come first; the record is set
    // even earlier because the flags are read from it.
    Init();
    StartLoops();
}

void AdsManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kBlockName, this); }

}  // namespace Corvane::Ads
