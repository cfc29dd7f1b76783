/*
 * Runs a limited-time event: its window, token balance, milestone gifts and daily calendar, all
 * kept in mSaveData. SetData loads that record and starts the watching routines on the game
 * manager; StartEvent waits for network time before fixing the end, and CRWaitToEndEvent marks the
 * event ended. Changes to the record set dataChanged_, and GetData writes it out. ClaimReward
 * handles tokens, fighters and custom rewards here and hands the other kinds to GameData.
 */
#include "menus/LimitedEventManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "game/ConfigDailyReward.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "game/JsonRead.h"
#include "game/Saturating.h"
#include "menus/MainMenu.h"
#include "menus/MenuNav.h"
#include "services/AdsManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using Corvane::DateTime;
using json = nlohmann::json;

// Without a running game (plain record tests) there is no network time and no game manager.
bool GameRuns() { return engine::Application::Exists(); }

// Empty without a running game, without a time server, or until the server time has arrived.
// Callers can so tell real network time from a fallback.
std::optional<DateTime> NetworkNow() {
    if (!GameRuns()) return std::nullopt;
    Corvane::TimeServer* server = Corvane::TimeServer::I();
    if (!server || !server->IsServerTime()) return std::nullopt;
    return server->CurrentDateTime();
}

bool NetworkTimeKnown() { return NetworkNow().has_value(); }

// The end instant as saved: the invariant UTC form, or the older "M/d/yyyy h:mm:ss AM" text when it reads.
std::optional<DateTime> ParseEndTime(const std::string& text) {
    if (auto invariant = DateTime::ParseInvariant(text)) return invariant;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char half[3] = {};
    // All seven fields must be read. The width in %2s leaves room for the terminator in half.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s", &month, &day, &year, &hour, &minute, &second, half) != 7) return std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    bool pm = std::strcmp(half, "PM") == 0;
    if (!pm && std::strcmp(half, "AM") != 0) return std::nullopt;
    // The remainder turns hour 12 into 0 before the afternoon is added: 12:05 AM becomes 0:05,
    // 12:05 PM stays 12:05 and 3:05 PM becomes 15:05.
    return DateTime::FromParts(year, month, day, hour % 12 + (pm ? 12 : 0), minute, second);
}

const ConfigDailyReward* Calendar() { return GameRuns() && GlobalInfo::I() ? GlobalInfo::I()->GetConfigDailyReward() : nullptr; }

}  // namespace

// Milestones.

const std::array<LimitedEventManager::Milestone, LimitedEventManager::kMilestoneCount>& LimitedEventManager::Milestones() {
    // Each row holds the reward type, its amount (the fighter id for CHARACTER), the tokens needed
    // and the bar fill at that point. Tokens must rise from row to row, because BarFill searches
    // them in order. The row index is also the index of the saved TotalReward flag, so reordering
    // rows would move claims to other gifts.
    static const std::array<Milestone, kMilestoneCount> table{{{RewardType::GOLD, 10, 25, 0.03846154f},
                                                               {RewardType::GOLD, 10, 50, 0.12587413f},
                                                               {RewardType::GOLD, 10, 75, 0.21328671f},
                                                               {RewardType::DIAMOND, 50, 100, 0.3006993f},
                                                               {RewardType::GOLD, 30, 200, 0.3881119f},
                                                               {RewardType::GOLD, 30, 300, 0.4755245f},
                                                               {RewardType::GOLD, 30, 400, 0.5629371f},
                                                               {RewardType::CHARACTER, 37, 500, 0.6503497f},
                                                               {RewardType::GOLD, 50, 750, 0.7377623f},
                                                               {RewardType::GOLD, 50, 1000, 0.82517487f},
                                                               {RewardType::GOLD, 50, 1250, 0.91258746f},
                                                               {RewardType::CHARACTER, 39, 1500, 1.0f}}};
    return table;
}

float LimitedEventManager::BarFill(int tokens) {
    const auto& table = Milestones();
    // Below the first milestone the bar grows from zero: 10 of 25 tokens fill 0.03846154 * 10 /
    // 25, about 0.015. A negative balance is clamped to an empty bar.
    if (tokens < table.front().token) return std::clamp(table.front().size * static_cast<float>(tokens) / static_cast<float>(table.front().token), 0.0f, 1.0f);
    // Also guarantees that the row after k exists below.
    if (tokens >= table.back().token) return 1.0f;
    std::size_t k = 0;
    while (k + 1 < table.size() && table[k + 1].token <= tokens) ++k;
    const Milestone& at = table[k];
    const Milestone& next = table[k + 1];
    // The fill runs linearly between two milestones. 150 tokens lie halfway from 100 to 200, so
    // the share is 0.5 and the fill is midway between 0.3006993 and 0.3881119, about 0.344.
    float share = static_cast<float>(tokens - at.token) / static_cast<float>(next.token - at.token);
    return std::clamp(at.size + (next.size - at.size) * share, 0.0f, 1.0f);
}

bool LimitedEventManager::CanClaimMilestone(int index) const {
    if (index < 0 || index >= static_cast<int>(kMilestoneCount)) return false;
    auto i = static_cast<std::size_t>(index);
    // The balance is compared and not spent, so one balance can open several gifts: 120 tokens
    // reach the first four.
    return !mSaveData.TotalReward[i] && mSaveData.EventCurrency >= Milestones()[i].token;
}

bool LimitedEventManager::ClaimMilestone(int index, const std::string& location) {
    if (!CanClaimMilestone(index)) return false;
    const Milestone& gift = Milestones()[static_cast<std::size_t>(index)];
    // Marked before the payout, so that a second claim made while the reward is being handed out
    // is refused.
    SetRecordTotalReward(index);
    // Paid as stored: milestone gifts are not doubled by the perk.
    GameData::I().ClaimReward(gift.type, gift.amount, location, true, {});
    return true;
}

void LimitedEventManager::SetRecordTotalReward(int index) {
    if (index < 0 || index >= static_cast<int>(kMilestoneCount)) return;
    mSaveData.TotalReward[static_cast<std::size_t>(index)] = true;
    dataChanged_ = true;
}

// The event window.

bool LimitedEventManager::IsActivateNow() const {
    if (activeForTests_) return true;
    if (!mSaveData.EventStarted || mSaveData.EventEndeded) return false;
    // Network time is preferred; the fallback keeps the event running while the server time is
    // missing. The end instant itself no longer counts as active.
    DateTime now = NetworkNow().value_or(Corvane::Utility::GetCurrentTime());
    return now < mEndTime;
}

std::optional<DateTime> LimitedEventManager::ParseEndDate(const std::string& text) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char month[4] = {};
    int day = 0, year = 0;
    // Expects a three-letter month, day and year. A full name such as "June" fails, because after
    // "Jun" the day would start with a letter.
    if (std::sscanf(text.c_str(), "%3s %d %d", month, &day, &year) != 3) return std::nullopt;
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(month, kMonths[m]) == 0) return DateTime::FromParts(year, m + 1, day);
    return std::nullopt;
}

DateTime LimitedEventManager::ConfiguredEndTime() {
    auto setting = engine::Resources::LoadJson(kSettingPath);
    std::string text = setting && setting->is_object() ? setting->value("EndDate", std::string()) : std::string();
    if (auto end = ParseEndDate(text)) return *end;
    engine::Log::Warning(std::string("Limited event end date unreadable, using ") + kDefaultEndDate);
    // Dereferenced without a test, so kDefaultEndDate must stay in the form ParseEndDate reads.
    return *ParseEndDate(kDefaultEndDate);
}

std::string LimitedEventManager::TimeLeftText() const {
    double left = std::max(0.0, (mEndTime - Corvane::Utility::GetCurrentTime()).TotalSeconds());
    auto minutes = static_cast<long long>(left / 60);
    // 93784 seconds are 1563 whole minutes: 1563 / 1440 = 1 day, 26 % 24 = 2 hours and 1563 % 60 =
    // 3 minutes, giving "1d 2h 3m".
    return std::to_string(minutes / 1440) + "d " + std::to_string(minutes / 60 % 24) + "h " + std::to_string(minutes % 60) + "m";
}

void LimitedEventManager::RunOnGameManager(engine::Routine routine) {
    // Without a running game the routine is dropped and never starts.
    if (!GameRuns()) return;
    if (GameManager* game = GameManager::I()) game->StartRoutine(std::move(routine));
}

void LimitedEventManager::SetActiveForTests(bool active) {
    activeForTests_ = active;
    MainMenu::IsRunOneTime = true;
}

void LimitedEventManager::StartEvent() {
    // EventStarted stays false while the routine waits for network time, so starting_ keeps a
    // second call from launching another one.
    if (mSaveData.EventStarted || starting_) return;
    starting_ = true;
    RunOnGameManager(CRWaitToStartEvent());
}

engine::Routine LimitedEventManager::CRWaitToStartEvent() {
    co_await engine::WaitUntil{NetworkTimeKnown};
    starting_ = false;
    // SetData may have loaded a started event during the wait; its end time must not be replaced.
    if (mSaveData.EventStarted) co_return;
    mSaveData.EventStarted = true;
    mEndTime = ConfiguredEndTime();
    // Only this text is saved; SetData rebuilds mEndTime from it.
    mSaveData.EventEndTime = mEndTime.ToInvariantString();
    dataChanged_ = true;
    MainMenu::IsRunOneTime = true;
    ConfigDataManager::UpdateAvailableFighter(true);
    // Started last, because its loop tests IsActivateNow, which needs the started flag and the end
    // time.
    RunOnGameManager(CRWaitToEndEvent());
}

engine::Routine LimitedEventManager::CRWaitToEndEvent() {
    while (IsActivateNow()) co_await engine::WaitForSeconds{kEndCheckSeconds};
    // ForceEndEvent or a freshly loaded record can also end the loop; then there is nothing left
    // to mark.
    if (!mSaveData.EventStarted || mSaveData.EventEndeded) co_return;
    mSaveData.EventEndeded = true;
    dataChanged_ = true;
}

void LimitedEventManager::ForceEndEvent() {
    if (!mSaveData.EventStarted || mSaveData.EventEndeded) return;
    // A running CRWaitToEndEvent sees this flag at its next check and stops.
    mSaveData.EventEndeded = true;
    dataChanged_ = true;
    MainMenu::IsRunOneTime = true;
}

engine::Routine LimitedEventManager::CRCheckReset(float interval) {
    co_await engine::WaitUntil{NetworkTimeKnown};
    // Keeps checking, so that a day change during a long session is noticed too.
    for (;;) {
        CheckReset();
        co_await engine::WaitForSeconds{interval};
    }
}

void LimitedEventManager::CheckReset() {
    auto now = NetworkNow();
    // Without network time the stored day stays. Any different day of the year counts as a new
    // day, whether later or earlier.
    if (!now || now->DayOfYear() == mSaveData.CurrentDay) return;
    // HasDailyReward compares this with the day of the last claim, so a new value opens the next
    // calendar gift.
    mSaveData.CurrentDay = now->DayOfYear();
    dataChanged_ = true;
    MainMenu::IsRunOneTime = true;
}

// Tokens and claims.

void LimitedEventManager::AddEventCurrency(int amount) {
    mSaveData.EventCurrency = SaturatingAdd(mSaveData.EventCurrency, amount);
    dataChanged_ = true;
    EventOnCurrencyChanged.Invoke();
}

bool LimitedEventManager::UseEventCurrency(int amount) {
    // A short balance is left untouched and listeners are not told.
    if (mSaveData.EventCurrency < amount) return false;
    mSaveData.EventCurrency -= amount;
    dataChanged_ = true;
    EventOnCurrencyChanged.Invoke();
    return true;
}

void LimitedEventManager::ShowEventPopup(RewardEventType type, int amount, bool hasPopup, std::function<void()> callback) {
    // The callback is copied and not moved, since it is still needed below when the popup does not
    // open. An opened popup takes it over.
    if (hasPopup && MenuNav::PushIfBuilt(GlobalInfo::UIPopupRewardEvent, {type, amount, callback})) return;
    if (callback) callback();
}

void LimitedEventManager::ClaimReward(RewardEventType rewardType, int amount, const std::string& location, bool hasPopup,
                                      std::function<void()> callback) {
    switch (rewardType) {
        case RewardEventType::CUSTOM:
            // For CUSTOM the amount selects the reward: 1 removes the adverts, other values grant
            // nothing. No popup is shown either way.
            if (amount == 1) Corvane::Ads::AdsManager::I()->PurchaseRemoveAds();
            if (callback) callback();
            return;
        case RewardEventType::CHARACTER:
            // A new fighter gets its popup even when hasPopup is false. If UnlockFighter returns
            // false, only the callback runs.
            if (GameData::I().UnlockFighter(amount, FighterUnlockReason::FREE, location)) ShowEventPopup(rewardType, amount, true, std::move(callback));
            else if (callback) callback();
            return;
        case RewardEventType::TOKEN:
            // Zero or negative amounts leave the balance alone but still run the callback, so a
            // waiting caller can go on.
            if (amount <= 0) {
                if (callback) callback();
                return;
            }
            AddEventCurrency(amount);
            ShowEventPopup(rewardType, amount, hasPopup, std::move(callback));
            return;
    }
    // Reached only by a kind without a case above, since each case returns. Nothing is granted.
    engine::Log::Error("Unsupport reward");
    ShowEventPopup(rewardType, amount, hasPopup, std::move(callback));
}

void LimitedEventManager::ClaimReward(RewardType rewardType, int amount, const std::string& location, bool hasPopup,
                                      std::function<void()> callback) {
    // The two kinds number their members differently: matched by name, never cast.
    switch (rewardType) {
        case RewardType::TOKEN: return ClaimReward(RewardEventType::TOKEN, amount, location, hasPopup, std::move(callback));
        case RewardType::CHARACTER: return ClaimReward(RewardEventType::CHARACTER, amount, location, hasPopup, std::move(callback));
        case RewardType::CUSTOM: return ClaimReward(RewardEventType::CUSTOM, amount, location, hasPopup, std::move(callback));
        default: GameData::I().ClaimReward(rewardType, amount, location, hasPopup, std::move(callback));
    }
}

// The event calendar.

bool LimitedEventManager::HasDailyReward() const {
    const ConfigDailyReward* config = Calendar();
    // DailyRewardClaimedTime counts the gifts taken and so points at the next one: with 7 gifts, 0
    // to 6 leave one to claim and 7 ends the calendar. At most one gift is given per stored day.
    return config && mSaveData.DailyRewardClaimedTime < static_cast<int>(config->EventReward.size()) &&
           mSaveData.DailyRewardDayChecked != mSaveData.CurrentDay;
}

std::optional<RewardDataEvent> LimitedEventManager::GetCurrentDailyReward() const {
    const ConfigDailyReward* config = Calendar();
    if (!config) return std::nullopt;
    return config->EventRewardOfDay(mSaveData.DailyRewardClaimedTime, mSaveData.DailyRewardClaimedTime);
}

void LimitedEventManager::ClaimDailyReward(int rewardMultiplier) {
    if (!HasDailyReward()) return;
    auto reward = GetCurrentDailyReward();
    if (!reward) return;
    // A fighter's amount is its id and must not be multiplied. Other amounts are multiplied in 64
    // bits and limited to the int range.
    int amount = reward->Type == RewardEventType::CHARACTER ? reward->Amount : SaturateToInt(static_cast<long long>(rewardMultiplier) * reward->Amount);
    // Counted after the gift was read, because the count selects it, and before the payout, so a
    // repeated claim in the meantime finds nothing.
    mSaveData.DailyRewardClaimedTime += 1;
    mSaveData.DailyRewardDayChecked = mSaveData.CurrentDay;
    dataChanged_ = true;
    MainMenu::IsRunOneTime = true;
    ClaimReward(reward->Type, amount, GlobalInfo::UIPopupDailyGiftEvent, true, {});
    EventDailyRewardEventUpdated.Invoke();
}

// Saving.

nlohmann::ordered_json LimitedEventManager::GetData() {
    // The keys must match those in SetData letter for letter, "EventEndeded" included; renaming
    // one would lose that field from existing saves.
    nlohmann::ordered_json j;
    j["SAVE_VERSION"] = mSaveData.SAVE_VERSION;
    j["EventStarted"] = mSaveData.EventStarted;
    j["EventEndeded"] = mSaveData.EventEndeded;
    j["EventCurrency"] = mSaveData.EventCurrency;
    j["EventEndTime"] = mSaveData.EventEndTime;
    j["DailyRewardDayChecked"] = mSaveData.DailyRewardDayChecked;
    j["DailyRewardClaimedTime"] = mSaveData.DailyRewardClaimedTime;
    j["CurrentDay"] = mSaveData.CurrentDay;
    j["TotalReward"] = mSaveData.TotalReward;
    return j;
}

void LimitedEventManager::SetData(const std::string& data) {
    // Begins with a default record, so values of a record loaded earlier do not mix with the new
    // one.
    mSaveData = {};
    starting_ = false;  // a start still waiting went with the game manager of an earlier run
    // Parsing runs without exceptions: broken text yields a discarded value, which is not an
    // object and so leaves the defaults in place.
    json object = data.empty() ? json() : json::parse(data, nullptr, false);
    if (!data.empty() && (!object.is_object() || object.empty())) engine::Log::Warning("Limited event record empty or unreadable, starting fresh");
    if (object.is_object() && !object.empty()) {
        JsonRead::Whole(object, "SAVE_VERSION", mSaveData.SAVE_VERSION);
        JsonRead::Flag(object, "EventStarted", mSaveData.EventStarted);
        JsonRead::Flag(object, "EventEndeded", mSaveData.EventEndeded);
        JsonRead::Whole(object, "EventCurrency", mSaveData.EventCurrency);
        JsonRead::Text(object, "EventEndTime", mSaveData.EventEndTime);
        JsonRead::Whole(object, "DailyRewardDayChecked", mSaveData.DailyRewardDayChecked);
        JsonRead::Whole(object, "DailyRewardClaimedTime", mSaveData.DailyRewardClaimedTime);
        JsonRead::Whole(object, "CurrentDay", mSaveData.CurrentDay);
        // The count serves as a position in the calendar, so a negative one is raised to 0.
        mSaveData.DailyRewardClaimedTime = std::max(0, mSaveData.DailyRewardClaimedTime);
        const json* flags = JsonRead::Member(object, "TotalReward");
        std::size_t given = flags && flags->is_array() ? flags->size() : 0;
        // Entries that are not booleans count as unclaimed, missing ones stay false and surplus
        // ones are ignored.
        for (std::size_t i = 0; i < given && i < kMilestoneCount; ++i) mSaveData.TotalReward[i] = (*flags)[i].is_boolean() && (*flags)[i].get<bool>();
        if (given != kMilestoneCount) engine::Log::Warning("Limited event milestones repaired to " + std::to_string(kMilestoneCount) + " flags");
        if (!ParseEndTime(mSaveData.EventEndTime)) engine::Log::Warning("Limited event end time unreadable, the event stays off");
    }
    if (auto end = ParseEndTime(mSaveData.EventEndTime)) {
        mEndTime = *end;
    } else {
        // An end one year back keeps the window closed even if the record says the event has
        // started.
        mEndTime = Corvane::Utility::GetCurrentTime().AddYears(-1);
    }
    // Rewrites an end time read in the older form, so the next save holds the invariant one.
    mSaveData.EventEndTime = mEndTime.ToInvariantString();
    CheckReset();
    RunOnGameManager(CRCheckReset(kResetCheckSeconds));
    dataChanged_ = true;
    if (mSaveData.EventStarted && GameRuns()) ConfigDataManager::UpdateAvailableFighter(true);
    // Takes up the watch for the end again after a restart; StartEvent would not, as the event is
    // already marked as started.
    if (IsActivateNow()) RunOnGameManager(CRWaitToEndEvent());
}

void LimitedEventManager::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData(kBlockName, this); }
