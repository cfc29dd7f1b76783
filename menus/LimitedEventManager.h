#pragma once
// The winter limited event: started by the remote configuration once network time is known, it runs until
// its end date. It owns the event tokens, the twelve milestone gifts claimed on the token count and the
// seven-day event calendar, saved as the block "noelevent". Its routines run on the game manager.

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "framework/DateTime.h"
#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "game/RewardData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class LimitedEventManager : public Corvane::Singleton<LimitedEventManager>, public Corvane::ISaveData {
public:
    static constexpr const char* kBlockName = "noelevent";
    static constexpr int CURRENT_SAVE_VERSION = 1;
    static constexpr std::size_t kMilestoneCount = 12;
    static constexpr int kCalendarDays = 7;
    // The end date when the setting cannot be read; the event never runs under it.
    static constexpr const char* kDefaultEndDate = "Dec 29 2019";
    static constexpr const char* kSettingPath = "Config/LimitedEvent";
    static constexpr float kResetCheckSeconds = 60;
    static constexpr float kEndCheckSeconds = 1;

    struct LimitedEventSaveData {
        int SAVE_VERSION = CURRENT_SAVE_VERSION;
        bool EventStarted = false;
        bool EventEndeded = false;
        int EventCurrency = 0;
        std::string EventEndTime;  // UTC, "MM/dd/yyyy HH:mm:ss"
        int DailyRewardDayChecked = -1;
        int DailyRewardClaimedTime = 0;
        int CurrentDay = -1;
        std::array<bool, kMilestoneCount> TotalReward{};
    };

    // One milestone gift: paid as stored, once the tokens reach `token`; `size` is the bar's fill there.
    struct Milestone {
        RewardType type;
        int amount;
        int token;
        float size;
    };
    static const std::array<Milestone, kMilestoneCount>& Milestones();
    // The bar's fill for a token count, 0..1.
    static float BarFill(int tokens);

    static inline engine::Event<> EventOnCurrencyChanged;
    static inline engine::Event<> EventDailyRewardEventUpdated;

    // Started, not seen to end, and before the end on network time (the device clock without it).
    bool IsActivateNow() const;
    bool IsStarted() const { return mSaveData.EventStarted; }
    // Asked by the remote configuration: the event starts once network time is known; repeats do nothing.
    void StartEvent();
    void ForceEndEvent();

    int GetEventCurrency() const { return mSaveData.EventCurrency; }
    void AddEventCurrency(int amount);
    bool UseEventCurrency(int amount);

    const std::array<bool, kMilestoneCount>& GetTotalReward() const { return mSaveData.TotalReward; }
    void SetRecordTotalReward(int index);
    // Enough tokens and not claimed yet.
    bool CanClaimMilestone(int index) const;
    // Grants milestone `index` with its popup; false (nothing granted) when it cannot be claimed.
    bool ClaimMilestone(int index, const std::string& location);

    // The event's claim: fighters unlock for free, tokens add up, one removes adverts.
    void ClaimReward(RewardEventType rewardType, int amount, const std::string& location, bool hasPopup, std::function<void()> callback);
    // The same for the screens that pay event prizes as profile reward kinds (tokens, fighters, advert removal).
    void ClaimReward(RewardType rewardType, int amount, const std::string& location, bool hasPopup, std::function<void()> callback);

    // The event calendar.
    bool HasDailyReward() const;
    std::optional<RewardDataEvent> GetCurrentDailyReward() const;
    // Nothing unless a gift is due today.
    void ClaimDailyReward(int rewardMultiplier);
    int GetDailyRewardClaimedTime() const { return mSaveData.DailyRewardClaimedTime; }
    int ClaimedDailyGifts() const { return mSaveData.DailyRewardClaimedTime; }
    bool IsFinishClaimAllDailyReward() const { return mSaveData.DailyRewardClaimedTime > kCalendarDays - 1; }
    void CheckReset();

    Corvane::DateTime EndTime() const { return mEndTime; }
    // "3d 5h 12m" until the end on the device clock; "0d 0h 0m" once it has passed.
    std::string TimeLeftText() const;
    // The end date of the setting file as a UTC instant (midnight), the default when it cannot be read.
    static Corvane::DateTime ConfiguredEndTime();
    static std::optional<Corvane::DateTime> ParseEndDate(const std::string& text);

    const LimitedEventSaveData& Data() const { return mSaveData; }
    nlohmann::ordered_json GetData() override;
    // Bad or partial text starts what is missing fresh (one log line); the block is rewritten after every load.
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    // Tests run the screens as the event shows them, whatever the dates; the main menu re-applies its look,
    // as after a start or an end.
    void SetActiveForTests(bool active);

private:
    engine::Routine CRWaitToStartEvent();
    engine::Routine CRWaitToEndEvent();
    engine::Routine CRCheckReset(float interval);
    static void RunOnGameManager(engine::Routine routine);
    void ShowEventPopup(RewardEventType type, int amount, bool hasPopup, std::function<void()> callback);

    LimitedEventSaveData mSaveData;
    Corvane::DateTime mEndTime;
    bool dataChanged_ = false;
    bool starting_ = false;
    bool activeForTests_ = false;
};
