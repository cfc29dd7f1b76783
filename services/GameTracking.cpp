/*
 * Turns moments of play into named analytics events and keeps saved counts of advert views and
 * clicks. The static functions read the current mode and mission from global game data and send
 * through the shared manager. The advert overrides work on the object: they call the base class
 * first, then raise a counter, send its new value and mark the save data as changed. GetData and
 * SetData carry the counters to and from JSON.
 */
#include "services/GameTracking.h"

#include "framework/save/SaveGameManager.h"
#include "game/ConfigDataManager.h"
#include "game/ConfigFighter.h"
#include "game/GameData.h"
#include "game/JsonRead.h"
#include "menus/StoryModeMenu.h"
#include "services/ServiceSettings.h"

#include <algorithm>
#include <limits>

using Corvane::Analytics::Params;

namespace {

// Falls back to the number as text when the fighter table is not loaded or has no such record, so
// an unknown id 12 is reported as "12" and the event still goes out.
std::string FighterName(int id) {
    const ConfigFighterRecord* record = ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
    return record ? record->name : std::to_string(id);
}

// Story matches name their mission; other modes only themselves.
void AddStoryStage(Params& params) {
    if (GameData::I().CurrentGameMode() != GameMode::STORY) return;
    const StoryModeMission* mission = StoryModeMenu::CurrentMission();
    params["story_stage"] = "stage" + std::to_string(mission ? mission->MissionID : 0);
}

Params ModeParams() {
    Params params{{"mode", GameModeName(GameData::I().CurrentGameMode())}};
    AddStoryStage(params);
    return params;
}

// Stops at the largest int, because one more step would overflow, which is undefined for signed
// numbers.
void Increment(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace

std::string GameTracking::AttributionKey() const { return Corvane::ServiceSettings::Current().attributionKey; }
std::string GameTracking::AttributionAppId() const { return Corvane::ServiceSettings::Current().appId; }

void GameTracking::InitTracking() {
    // The names are entered before the base class starts, so its start-up already finds them.
    // Their spelling has to agree with the events sent further down, such as "daily_reward_day3"
    // for day 3.
    for (int day = 0; day <= 9; ++day) LimitedEventList["daily_reward_day" + std::to_string(day)] = true;
    for (const char* name : {"STORY_MODE_30", "daily_mission_4", "ads_seen_rewarded_44", "ads_seen_interstitial_42"}) LimitedEventList[name] = true;
    TrackingManager::InitTracking();
}

// The counter goes up before the event is built, so "num" includes the present view or click: a
// stored 9 is sent as 10. It is a reference into mSaveData, so GetData saves the raised value.
void GameTracking::CountAndTrack(int& counter, const char* event) {
    Increment(counter);
    TrackEvent(event, Params{{"num", counter}});
}

void GameTracking::TrackAdsView(AdsType type, Params parameters) {
    TrackingManager::TrackAdsView(type, std::move(parameters));
    if (type == AdsType::RewardedVideo) {
        CountAndTrack(mSaveData.RewardedVideoViewed, "ads_seen_rewarded");
        // Testing for equality sends the milestone on the step from 43 to 44 and not on later
        // views. Because the count is saved, a player who loads 44 or more does not send it again.
        if (mSaveData.RewardedVideoViewed == kRewardedMilestone) TrackEvent("ads_seen_rewarded_44");
    } else if (type == AdsType::Interstitial) {
        CountAndTrack(mSaveData.InterstitialViewed, "ads_seen_interstitial");
        if (mSaveData.InterstitialViewed == kInterstitialMilestone) TrackEvent("ads_seen_interstitial_42");
    }
    dataChanged_ = true;
}

void GameTracking::TrackAdsClick(AdsType type) {
    TrackingManager::TrackAdsClick(type);
    if (type == AdsType::RewardedVideo) CountAndTrack(mSaveData.RewardedVideoClicked, "ads_click_rewarded");
    else if (type == AdsType::Interstitial) CountAndTrack(mSaveData.InterstitialClicked, "ads_click_interstitial");
    else CountAndTrack(mSaveData.BannerClicked, "ads_click_banner");
    dataChanged_ = true;
}

void GameTracking::TrackGameSession() {
    GameData::I().IncreaseCurrentSession();
    Manager()->TrackEvent("game_session", Params{{"num", GameData::I().GetCurrentSession()}});
}

// Sends two events: one named after the mode with the difficulty, and a general "PLAY" with the
// mode as a parameter. In story mission 7 the first carries "value" 7 and the second "story_stage"
// "stage7".
void GameTracking::TrackPlayMode() {
    GameData& data = GameData::I();
    GameMode mode = data.CurrentGameMode();
    Params params{{"difficulty", GameDifficultName(data.GetDifficulty(mode))}};
    if (mode == GameMode::STORY) {
        const StoryModeMission* mission = StoryModeMenu::CurrentMission();
        params["value"] = mission ? mission->MissionID : 0;
    }
    Manager()->TrackEvent(std::string("PLAY_") + GameModeName(mode), params);
    Manager()->TrackEvent("PLAY", ModeParams());
}

void GameTracking::TrackModeResult(const char* prefix) {
    Manager()->TrackEvent(std::string(prefix) + "_" + GameModeName(GameData::I().CurrentGameMode()));
    Manager()->TrackEvent(prefix, ModeParams());
}

void GameTracking::TrackWinMode() { TrackModeResult("WIN"); }
void GameTracking::TrackLoseMode() { TrackModeResult("LOSE"); }

void GameTracking::TrackPlayedFighterId(int id) {
    if (id >= 0) Manager()->TrackEvent("USE_CHAR", Params{{"character", FighterName(id)}});
}

void GameTracking::TrackStoryModeProgress(int progress) {
    // The milestone goes out in addition to the general event: progress 30 sends STORY_MODE_30,
    // then STORY_MODE.
    if (progress == 30) Manager()->TrackEvent("STORY_MODE_30");
    else if (progress == 1) Manager()->TrackEvent("FIRST_STORY_WIN");
    Manager()->TrackEvent("STORY_MODE", Params{{"progress", progress}});
}

void GameTracking::TrackStoryModeFirstWinAtLevel(int missionId, int plays) {
    // Clamped rather than cast: 40000 plays go out as 32767, where a cast to 16 bits would give
    // -25536.
    Manager()->TrackEvent("STORY_LEVEL_1STWIN", Params{{"mission", missionId}, {"count", std::clamp(plays, -32768, 32767)}});
}

void GameTracking::TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& resultStatus) {
    Manager()->TrackEvent("STORY_LEVEL_1STRESULT", Params{{"mission", missionId}, {"result", resultStatus}});
}

void GameTracking::TrackDailyReward(int day) {
    Manager()->TrackEvent("daily_reward", Params{{"day", day}});
    if (day >= 1) Manager()->TrackEvent("daily_reward_day" + std::to_string(day));
}

void GameTracking::TrackDailyMission(int id) {
    Manager()->TrackEvent("daily_mission", Params{{"id", id}});
    if (id == 4) Manager()->TrackEvent("daily_mission_4");
}

void GameTracking::TrackAdsTryView(AdsType adsType, const std::string& location) {
    if (adsType == AdsType::RewardedVideo) Manager()->TrackEvent("rewarded_ready", Params{{"location", location}});
    else if (adsType == AdsType::Interstitial) Manager()->TrackEvent("interstial_ready", Params{{"location", location}});
}

void GameTracking::TrackUnlockFighter(int fighterID, FighterUnlockReason reason, const std::string& location) {
    Manager()->TrackEvent("UNLOCK_CHAR",
                          Params{{"character", FighterName(fighterID)}, {"unlock_type", FighterUnlockReasonName(reason)}, {"location", location}});
}

// SetData reads these keys back by name, so a key renamed on one side alone loads as 0.
nlohmann::ordered_json GameTracking::GetData() {
    return {{"InterstitialViewed", mSaveData.InterstitialViewed},
            {"RewardedVideoViewed", mSaveData.RewardedVideoViewed},
            {"BannerClicked", mSaveData.BannerClicked},
            {"InterstitialClicked", mSaveData.InterstitialClicked},
            {"RewardedVideoClicked", mSaveData.RewardedVideoClicked}};
}

// Missing or wrong fields start at 0, huge ones stop at the largest count, negative ones at 0.
void GameTracking::SetData(const std::string& data) {
    // The reset comes first so that text that does not parse, or is not an object, leaves zeros
    // and not the counts held before. The false argument makes parse return a discarded value
    // instead of throwing.
    mSaveData = {};
    auto json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_object()) return;
    auto read = [&json](const char* key, int& out) {
        JsonRead::Whole(json, key, out);
        out = std::max(out, 0);
    };
    read("InterstitialViewed", mSaveData.InterstitialViewed);
    read("RewardedVideoViewed", mSaveData.RewardedVideoViewed);
    read("BannerClicked", mSaveData.BannerClicked);
    read("InterstitialClicked", mSaveData.InterstitialClicked);
    read("RewardedVideoClicked", mSaveData.RewardedVideoClicked);
}

void GameTracking::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData(kBlockName, this); }
