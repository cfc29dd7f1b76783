/*
 * Declares a tracker that is both the analytics manager and a save block: static calls report play
 * events through the shared manager, while the advert overrides change counters held in the
 * object. Views and clicks raise the changed flag, GetData and SetData move the counters, and
 * RegisterSaveData makes the block known to the save system.
 */
#pragma once
// The game's event catalogue, the advert view and click counters and their save block "tracking".

#include "services/TrackingManager.h"

#include "framework/save/ISaveData.h"
#include "game/GameEnums.h"

#include <array>
#include <string>

class GameTracking : public Corvane::Analytics::TrackingManager, public Corvane::ISaveData {
public:
    using AdsType = Corvane::Ads::AdsType;
    static constexpr const char* kBlockName = "tracking";
    // The number is also part of the event name "ads_seen_rewarded_44", written out where it is
    // sent and in the limited list, so changing one means changing all three.
    static constexpr int kRewardedMilestone = 44;
    static constexpr int kInterstitialMilestone = 42;

    struct SaveData {
        int InterstitialViewed = 0;
        int RewardedVideoViewed = 0;
        int BannerClicked = 0;
        int InterstitialClicked = 0;
        int RewardedVideoClicked = 0;
    };

    std::string AttributionKey() const override;
    std::string AttributionAppId() const override;
    void InitTracking() override;
    void TrackAdsView(AdsType type, Params parameters) override;
    void TrackAdsClick(AdsType type) override;

    static void TrackGameSession();
    static void TrackPlayMode();
    static void TrackWinMode();
    static void TrackLoseMode();
    template <typename Ids>
    static void TrackPlayedFighter(const Ids& fighterID) {
        // Each id in the list is handled on its own, so duplicates send repeated events; negative
        // ids send nothing.
        for (int id : fighterID) TrackPlayedFighterId(id);
    }
    static void TrackStoryModeProgress(int progress);
    // The caller knows how often the mission was played; "count" goes as a 16-bit number.
    static void TrackStoryModeFirstWinAtLevel(int missionId, int playCount);
    static void TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& resultStatus);
    static void TrackDailyReward(int day);
    static void TrackDailyMission(int id);
    static void TrackAdsTryView(AdsType adsType, const std::string& location);
    static void TrackUnlockFighter(int fighterID, FighterUnlockReason reason, const std::string& location);

    nlohmann::ordered_json GetData() override;
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    // Reading the counters with GetData does not lower the flag; it stays raised until
    // SetDataChanged(false) is called.
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }
    const SaveData& Counters() const { return mSaveData; }

private:
    static void TrackPlayedFighterId(int id);
    static void TrackModeResult(const char* prefix);
    static Corvane::Analytics::TrackingManager* Manager() { return Corvane::Analytics::TrackingManager::I(); }
    void CountAndTrack(int& counter, const char* event);

    SaveData mSaveData;
    bool dataChanged_ = false;
};
