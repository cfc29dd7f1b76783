/*
 * Keeps the player's profile as one record in memory and turns game actions into checked changes
 * of it. SetData replaces the record from saved text, repairs it against the story config and the
 * current fighter table, and derives the timers, so both sources have to be in place before a
 * load. Later operations change the record, raise the changed flag that the save system reads, and
 * in some cases report to analytics and fire an event once the new value is readable. Fighter
 * unlocks from rewards, adverts and first launch meet in UnlockFighter, and both currencies are
 * spent through UseCurrency. Armed boosters live beside the record and are not part of what
 * GetData returns.
 */
#include "game/GameData.h"

#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/FighterTableView.h"
#include "game/GlobalInfo.h"
#include "game/Saturating.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

#include <algorithm>
#include <any>
#include <optional>

namespace {

using Corvane::Analytics::TrackingManager;
using Corvane::UI::CanvasManager;

constexpr const char* kFirstLaunch = "first_launch";

// Turns an id or enum number into an index, or nothing when it is negative or past the end: with
// size 5, 4 gives 4, while 5 and -1 give nothing. The caller picks the fallback, usually 0, EASY
// or no change.
std::optional<std::size_t> IndexIn(std::size_t size, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Brings a per-mission array to the current mission count and leaves one that already fits
// untouched. After a resize, missions below the progress that hold 0 become 1, so they still count
// as played. With {3, 0, 2}, five missions and progress 4, the resize gives {3, 0, 2, 0, 0} and
// the loop gives {3, 1, 2, 1, 0}.
template <typename T>
void FitStoryArray(std::vector<T>& values, std::size_t missions, int progress) {
    if (values.size() == missions) return;
    values.resize(missions, T{0});
    // The comparison is signed on purpose: a negative progress converted to an unsigned type would
    // become huge and mark every mission.
    for (std::size_t i = 0; i < missions && static_cast<long long>(i) < progress; ++i)
        if (values[i] == 0) values[i] = 1;
}

// Missing or foreign text means the gift is available now.
Corvane::DateTime ReadTimer(std::string& text) {
    if (auto parsed = Corvane::DateTime::ParseInvariant(text)) return *parsed;
    // A moment one year back has already passed, and writing it into the record keeps the saved
    // text in step with the time returned.
    Corvane::DateTime yearAgo = Corvane::Utility::GetCurrentTime().AddYears(-1);
    text = yearAgo.ToInvariantString();
    return yearAgo;
}

// The cooldown is in seconds from now. The text goes into the record for saving and the returned
// time goes to the member that the getters read, so callers must store both.
Corvane::DateTime StartTimer(std::string& text, int cooldownTime) {
    Corvane::DateTime next = Corvane::Utility::GetCurrentTime().AddSeconds(cooldownTime);
    text = next.ToInvariantString();
    return next;
}

// Reads the story config without a null check, so GlobalInfo must hold it before a profile is
// loaded.
std::size_t StoryMissionCount() { return GlobalInfo::I()->GetConfigStoryMode()->Data.size(); }

}  // namespace

// An id without an entry reads 0 and adds nothing, unlike At.
int GameData::UnlockProgress::Get(int id) const {
    for (auto& [key, count] : entries)
        if (key == id) return count;
    return 0;
}

// Finds or appends the counter for the id. The reference points into the vector, so it must not be
// kept across another At call, which may append and move the entries.
int& GameData::UnlockProgress::At(int id) {
    for (auto& [key, count] : entries)
        if (key == id) return count;
    return entries.emplace_back(id, 0).second;
}

nlohmann::ordered_json GameData::GetData() { return ToJson(mData); }

void GameData::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData("SaveGameData", this); }

void GameData::SetData(const std::string& data) {
    SaveGameData record;
    // Stays true for empty or unreadable text, so a fresh record keeps its default team {-1, 2}
    // and is not treated as an old save that lacks a selection.
    bool hasSelection = true;
    if (!data.empty()) {
        // With exceptions turned off, bad text gives a discarded value instead of a throw. That
        // value is not an object, so it takes the same error branch as valid JSON of another kind.
        auto json = nlohmann::json::parse(data, nullptr, false);
        if (json.is_object())
            record = RecordFromJson(json, hasSelection);
        else
            engine::Log::Error("Profile record unreadable, starting fresh");
    }
    // The record is put in place first because the steps below work on mData. The unlocks can fire
    // EventOnCharacterUnlocked during the load, when the timers have not been read yet.
    mData = std::move(record);
    Migrate(hasSelection);
    UnlockFirstLaunchFighters();
    ReadTimers();
    // The steps above may have changed the record, so it is marked for saving even when the text
    // was read without trouble.
    dataChanged_ = true;
}

void GameData::Migrate(bool hasSelection) {
    if (mData.SAVE_VERSION <= 2) {
        mData.TutorialStep = 2;
        mData.SAVE_VERSION = CURRENT_SAVE_VERSION;
    }
    FixSelection(hasSelection);
    // GetDifficulty and SetDifficulty index by the mode's number; a mode without a slot would read
    // EASY and drop its changes.
    if (mData.ModeDifficult.size() != kModeCount)
        mData.ModeDifficult = Corvane::Utility::ResizeArray(mData.ModeDifficult, kModeCount, GameDifficult::EASY);
    if (mData.BoosterNum.size() != kBoosterCount) mData.BoosterNum = Corvane::Utility::ResizeArray(mData.BoosterNum, kBoosterCount, 0);
    // Balances and stocks below zero cannot come from play, only from a damaged record.
    mData.SoftCurrency = std::max(mData.SoftCurrency, 0);
    mData.HardCurrency = std::max(mData.HardCurrency, 0);
    // The upper bound is the cap itself, so an oversized count such as 1000000 becomes 999999 and
    // still counts as permanent.
    for (int& count : mData.BoosterNum) count = std::clamp(count, 0, BoosterCap);
    std::size_t missions = StoryMissionCount();
    FitStoryArray(mData.StoryModeCompleteRank, missions, mData.StoryModeProgress);
    FitStoryArray(mData.StoryModePlayTime, missions, mData.StoryModeProgress);
}

// A selection naming a fighter the table does not have falls back to the first team.
void GameData::FixSelection(bool hasSelection) {
    auto& selection = mData.LastSelectFighters;
    if (!hasSelection) {
        selection = {-1, 2};
        if (mData.SAVE_VERSION <= 3) selection[0] = 0;
    } else if (selection.size() != 2) {
        // After a wrong-length team is resized, negative slots become 0 and 2, so such a save does
        // not read as never played.
        selection = Corvane::Utility::ResizeArray(selection, 2, -1);
        if (selection[0] < 0) selection[0] = 0;
        if (selection[1] < 0) selection[1] = 2;
    }
    // Negative ids skip the lookup because -1 in the first slot means never played. Without a
    // table the ids are kept unchecked.
    if (const FighterTableView* table = FighterTableView::Current()) {
        if (selection[0] >= 0 && !table->Find(selection[0])) selection[0] = 0;
        if (selection[1] >= 0 && !table->Find(selection[1])) selection[1] = 2;
    }
}

// Runs on each load, not just the first. UnlockFighter ignores owned fighters, so a repeat only
// affects those still locked, such as ones newly added to the table. Gold fighters qualify only at
// price 0; the other two price types qualify at any price.
void GameData::UnlockFirstLaunchFighters() {
    const FighterTableView* table = FighterTableView::Current();
    if (!table) return;
    for (const auto& f : table->Entries()) {
        bool freeGold = f.priceType == FighterTableView::kPriceGold && f.unlockPrice == 0;
        if (freeGold || f.priceType == FighterTableView::kPriceRealMoney || f.priceType == FighterTableView::kPriceEventBuyPack)
            UnlockFighter(f.id, FighterUnlockReason::FREE, kFirstLaunch);
    }
}

// Parses the texts once so that the getters can return ready times. It has to follow the
// replacement of the record, or the times would belong to the previous profile.
void GameData::ReadTimers() {
    nextCasinoTime_ = ReadTimer(mData.NextCasinoTime);
    nextFreeGoldTime_ = ReadTimer(mData.NextFreeGoldTime);
    nextFreeDiamondTime_ = ReadTimer(mData.NextFreeDiamondTime);
}

// Currencies.

// Amounts come from tables and callers; a negative one would turn a spend into a gift or a gift into a spend.
bool GameData::RefusesAmount(int amount, const char* currency) {
    // Zero is accepted, so adding or spending 0 succeeds and still reports and fires the event.
    if (amount >= 0) return false;
    engine::Log::Error("Negative {} amount refused: {}", currency, amount);
    return true;
}

bool GameData::AddSoftCurrency(int amount) {
    if (RefusesAmount(amount, "GOLD")) return false;
    mData.SoftCurrency = SaturatingAdd(mData.SoftCurrency, amount);
    dataChanged_ = true;
    TrackingManager::I()->EarnVirtualCurrency("GOLD", amount);
    // Fired last, so listeners that ask for the balance get the new one.
    EventOnSoftCurrencyChanged.Invoke();
    return true;
}

bool GameData::AddHardCurrency(int amount) {
    if (RefusesAmount(amount, "DIAMOND")) return false;
    mData.HardCurrency = SaturatingAdd(mData.HardCurrency, amount);
    dataChanged_ = true;
    TrackingManager::I()->EarnVirtualCurrency("DIAMOND", amount);
    EventOnHardCurrencyChanged.Invoke();
    return true;
}

bool GameData::UseSoftCurrency(int amount) {
    return UseCurrency(mData.SoftCurrency, amount, GlobalInfo::UIPopupGoldIAP, "GOLD", EventOnSoftCurrencyChanged);
}

bool GameData::UseHardCurrency(int amount) {
    return UseCurrency(mData.HardCurrency, amount, GlobalInfo::UIPopupDiamondIAP, "DIAMOND", EventOnHardCurrencyChanged);
}

// The balance is a reference into the record, so one path serves both currencies. Spending the
// whole balance is allowed: from 100, a spend of 100 leaves 0, while 101 opens the top-up popup
// and returns false. The purchase is not resumed after a top-up; the caller has to try again.
bool GameData::UseCurrency(int& balance, int amount, const char* topUpPopup, const char* currency, engine::Event<>& changed) {
    if (RefusesAmount(amount, currency)) return false;
    if (balance < amount) {
        MenuNav::PushIfBuilt(topUpPopup);
        return false;
    }
    balance = SaturatingSub(balance, amount);
    dataChanged_ = true;
    TrackingManager::I()->SpendVirtualCurrency(currency, amount);
    changed.Invoke();
    return true;
}

// Fighters.

CharacterSaveInfo& GameData::ProgressEntry(int id) {
    // Finds the fighter's entry or appends a locked one at level 0. The reference points into the
    // vector, and a later call with a new id may move the entries, so use it at once.
    auto& list = mData.CharacterProgress;
    auto it = std::find_if(list.begin(), list.end(), [id](const CharacterSaveInfo& c) { return c.Id() == id; });
    if (it != list.end()) return *it;
    dataChanged_ = true;
    return list.emplace_back(id, 0, 0);
}

// Returns a copy, so the caller's value stays valid when the list grows but does not follow later
// unlocks.
CharacterSaveInfo GameData::GetCharacterProgress(int id) { return ProgressEntry(id); }

bool GameData::IsUnlockedFighter(int id) { return ProgressEntry(id).CurrentLevel() > 0; }

// Returns true only when this call turns a locked fighter into an owned one. The table is checked
// before ProgressEntry, so an unknown id, or a missing table, leaves no entry behind.
bool GameData::UnlockFighter(int id, FighterUnlockReason reason, const std::string& location) {
    const FighterTableView* table = FighterTableView::Current();
    std::optional<FighterTableView::Entry> record = table ? table->Find(id) : std::nullopt;
    if (!record) return false;
    CharacterSaveInfo& entry = ProgressEntry(id);
    if (entry.CurrentLevel() > 0) return false;
    entry.LevelUp();
    dataChanged_ = true;
    // Fighters priced 0 are unlocked without an analytics report.
    if (record->unlockPrice >= 1) GameTracking::TrackUnlockFighter(id, reason, location);
    EventOnCharacterUnlocked.Invoke();
    return true;
}

std::vector<int> GameData::GetUnlockedFighters() const {
    std::vector<int> ids;
    for (const auto& c : mData.CharacterProgress)
        if (c.CurrentLevel() > 0) ids.push_back(c.Id());
    return ids;
}

// Counts only fighters of the table: an unknown id has no price to reach. True only for the video that
// unlocked the fighter, so an owned one never earns a second reward popup.
bool GameData::AddAdsUnlockProgress(int id, const std::string& location) {
    const FighterTableView* table = FighterTableView::Current();
    std::optional<FighterTableView::Entry> record = table ? table->Find(id) : std::nullopt;
    if (!record) {
        engine::Log::Error("Advert unlock for a fighter the table does not have");
        return false;
    }
    if (IsUnlockedFighter(id)) return false;
    int& count = mData.AdsUnlockProgress.At(id);
    count = SaturatingAdd(count, 1);
    dataChanged_ = true;
    // For this path the unlock price is a number of videos: at price 3 the first two calls return
    // false and the third unlocks.
    if (count < record->unlockPrice) return false;
    return UnlockFighter(id, FighterUnlockReason::ADS, location);
}

// Rewards.

void GameData::ClaimReward(RewardType rewardType, int amount, const std::string& location, bool hasPopup,
                           std::function<void()> callback) {
    // The meaning of the amount depends on the type: a quantity for gold, diamonds and tokens, a
    // fighter id for CHARACTER, and for CUSTOM only the value 1 has an effect. A quantity of zero
    // or less grants nothing and shows no popup, yet the callback still runs.
    bool popup = false;
    switch (rewardType) {
        case RewardType::GOLD:
            if (amount > 0) AddSoftCurrency(amount);
            popup = amount > 0 && hasPopup;
            break;
        case RewardType::DIAMOND:
            if (amount > 0) AddHardCurrency(amount);
            popup = amount > 0 && hasPopup;
            break;
        case RewardType::TOKEN:
            if (amount > 0) LimitedEventManager::I().AddEventCurrency(amount);
            popup = amount > 0 && hasPopup;
            break;
        case RewardType::CHARACTER:
            // The popup follows the unlock result and ignores hasPopup, so a fighter already owned
            // shows none.
            popup = UnlockFighter(amount, FighterUnlockReason::FREE, location);
            break;
        case RewardType::CUSTOM:
            if (amount == 1) Corvane::Ads::AdsManager::I()->PurchaseRemoveAds();
            break;
        default:
            engine::Log::Error("Unsupport reward");
            popup = hasPopup;
            break;
    }
    // Once the popup is shown it holds the callback; running it here as well would continue the
    // caller's flow twice.
    if (popup && ShowRewardPopup(rewardType, amount, callback)) return;
    if (callback) callback();
}

// The prize is already granted: when the popup cannot be shown the callback still runs, at once.
bool GameData::ShowRewardPopup(RewardType rewardType, int amount, const std::function<void()>& callback) {
    if (!CanvasManager::I()->HasMenu(GlobalInfo::UIPopupReward)) {
        engine::Log::Info("Popup {} is not built yet", GlobalInfo::UIPopupReward);
        return false;
    }
    // std::any gives a value back only as the exact type stored, so changing one of these types
    // also means changing the code that reads it.
    Corvane::UI::UIParams params{std::any(rewardType), std::any(amount), std::any(callback)};
    return CanvasManager::I()->Push(GlobalInfo::UIPopupReward, params) != nullptr;
}

// Matches and settings.

void GameData::StartBattle() {
    mData.MatchCount = SaturatingAdd(mData.MatchCount, 1);
    dataChanged_ = true;
}

void GameData::UncountBattle() {
    // Stops at zero so that the match count cannot turn negative.
    if (mData.MatchCount <= 0) return;
    mData.MatchCount -= 1;
    dataChanged_ = true;
}

void GameData::WinBattle() {
    mData.WinRecord = SaturatingAdd(mData.WinRecord, 1);
    dataChanged_ = true;
}

void GameData::LoseBattle() {
    mData.LostRecord = SaturatingAdd(mData.LostRecord, 1);
    dataChanged_ = true;
}

void GameData::SetCurrentGameMode(GameMode mode) {
    mData.CurrentGameMode = mode;
    dataChanged_ = true;
}

GameDifficult GameData::GetDifficulty(GameMode mode) const {
    auto i = IndexIn(mData.ModeDifficult.size(), static_cast<int>(mode));
    if (!i) return GameDifficult::EASY;
    GameDifficult saved = mData.ModeDifficult[*i];
    // A save from elsewhere may hold any number: anything but a real difficulty plays as EASY.
    int value = static_cast<int>(saved);
    return value >= 0 && value < static_cast<int>(GameDifficult::NUM) ? saved : GameDifficult::EASY;
}

void GameData::SetDifficulty(GameMode mode, GameDifficult newDifficulty) {
    auto i = IndexIn(mData.ModeDifficult.size(), static_cast<int>(mode));
    // Choosing the same difficulty again does not mark the profile as changed.
    if (!i || mData.ModeDifficult[*i] == newDifficulty) return;
    mData.ModeDifficult[*i] = newDifficulty;
    dataChanged_ = true;
}

void GameData::SetIsDoneTutorial(bool done) {
    mData.IsDoneTutorial = done;
    dataChanged_ = true;
}

void GameData::SetLastSelectFighter(const std::vector<int>& newData) {
    auto& selection = mData.LastSelectFighters;
    // Copies only the slots both lists have, so the saved team keeps its length: {5} over {1, 2}
    // gives {5, 2}.
    for (std::size_t i = 0; i < selection.size() && i < newData.size(); ++i) selection[i] = newData[i];
    dataChanged_ = true;
}

void GameData::SetSoundStatus(bool on) {
    mData.SoundStatus = on;
    dataChanged_ = true;
}

void GameData::SetVibrationStatus(bool on) {
    mData.VibrationStatus = on;
    dataChanged_ = true;
}

void GameData::SetRateStatus(bool rated) {
    mData.RateStatus = rated;
    dataChanged_ = true;
}

void GameData::IncreaseCurrentSession() {
    mData.SessionNumber = SaturatingAdd(mData.SessionNumber, 1);
    dataChanged_ = true;
}

void GameData::CompleteTutorial(int step) {
    mData.TutorialStep = step;
    dataChanged_ = true;
    TrackingManager::I()->TrackEvent("TUTORIAL__UI_STEP", "step", std::to_string(step));
    TrackingManager::I()->TutorialComplete();
}

// Story.

void GameData::SetStoryModeProgress(int newProgress) {
    // Progress never moves back: with 5 saved, replaying up to 3 keeps 5.
    mData.StoryModeProgress = std::max(newProgress, mData.StoryModeProgress);
    dataChanged_ = true;
}

void GameData::SetStoryModeLockTime(int cooldown) {
    // Stored as an absolute time in seconds, not as time left, so the lock needs no ticking.
    // ReduceStoryModeLockTime shortens it by moving that moment earlier.
    mData.StoryModeTimeLock = Corvane::Utility::GetCurrentTimeSecond() + cooldown;
    dataChanged_ = true;
}

void GameData::ReduceStoryModeLockTime(int amount) {
    mData.StoryModeTimeLock -= amount;
    dataChanged_ = true;
}

std::uint8_t GameData::GetStoryMissionRank(int missionId) const {
    auto i = IndexIn(mData.StoryModeCompleteRank.size(), missionId);
    return i ? mData.StoryModeCompleteRank[*i] : 0;
}

void GameData::SetStoryMissionRank(int missionId, std::uint8_t newRank) {
    auto i = IndexIn(mData.StoryModeCompleteRank.size(), missionId);
    if (!i) {
        engine::Log::Error("Story mission outside the saved ranks");
        return;
    }
    // Keeps the best rank: a 1 after a 2 leaves 2.
    mData.StoryModeCompleteRank[*i] = std::max(mData.StoryModeCompleteRank[*i], newRank);
    dataChanged_ = true;
}

std::int16_t GameData::GetStoryMissionPlayTime(int missionId) const {
    auto i = IndexIn(mData.StoryModePlayTime.size(), missionId);
    return i ? mData.StoryModePlayTime[*i] : 0;
}

// Boosters.

int GameData::GetBoosterNum(BoosterType type) const {
    auto i = IndexIn(mData.BoosterNum.size(), static_cast<int>(type));
    return i ? mData.BoosterNum[*i] : 0;
}

void GameData::GainBooster(BoosterType type, int amount) {
    auto i = IndexIn(mData.BoosterNum.size(), static_cast<int>(type));
    if (!i) return;
    // Reaching the cap makes the booster permanent: 999998 plus 5 is stored as 999999, which
    // IsPermanentBooster accepts.
    mData.BoosterNum[*i] = std::min(SaturatingAdd(mData.BoosterNum[*i], amount), BoosterCap);
    dataChanged_ = true;
}

// A booster with no stock is not armed: arming it would give a boost that was never paid for.
void GameData::UseBooster(BoosterType type) {
    auto i = IndexIn(mBoosterStates.size(), static_cast<int>(type));
    // IsBoosterEnabled is also true for permanent boosters, so a second call takes no further unit
    // and a permanent count stays at the cap.
    if (!i || IsBoosterEnabled(type)) return;
    if (!IsPermanentBooster(type)) {
        if (!HasBooster(type)) {
            engine::Log::Error("Booster used without stock");
            return;
        }
        --mData.BoosterNum[*i];
        dataChanged_ = true;
    }
    mBoosterStates[*i] = true;
}

// A permanent booster counts as enabled without ever being armed.
bool GameData::IsBoosterEnabled(BoosterType type) const {
    auto i = IndexIn(mBoosterStates.size(), static_cast<int>(type));
    return i && (mBoosterStates[*i] || IsPermanentBooster(type));
}

void GameData::ResetCurrentBooster() {
    // Disarms without refunding: units taken by UseBooster stay spent, and permanent boosters
    // still read as enabled.
    mBoosterStates.fill(false);
    dataChanged_ = true;
}

// Timers and gifts.

void GameData::UseFreeGold(int cooldownTime) {
    nextFreeGoldTime_ = StartTimer(mData.NextFreeGoldTime, cooldownTime);
    dataChanged_ = true;
}

void GameData::UseFreeDiamond(int cooldownTime) {
    nextFreeDiamondTime_ = StartTimer(mData.NextFreeDiamondTime, cooldownTime);
    dataChanged_ = true;
}

void GameData::UseFreeCasino(int cooldownTime) {
    nextCasinoTime_ = StartTimer(mData.NextCasinoTime, cooldownTime);
    dataChanged_ = true;
}

void GameData::AddCasinoSpinTime(int amount) {
    mData.CasinoSpinTime = SaturatingAdd(mData.CasinoSpinTime, amount);
    dataChanged_ = true;
    EventOnCasinoSpineUpdated.Invoke();
}

void GameData::ClaimOneAdsGift() {
    // Counts the claim without checking MaxAdsGift, so ask CanClaimAdsGift beforehand.
    mData.AdsGiftClaimed = SaturatingAdd(mData.AdsGiftClaimed, 1);
    dataChanged_ = true;
    EventOnAdsGiftClaimed.Invoke();
}
