#pragma once
// The player's profile: currencies, fighters, boosters, story progress, timers, settings and counters,
// saved as the block "SaveGameData". Every change goes through its operations and is announced by events.

#include "engine/core/Event.h"
#include "framework/DateTime.h"
#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "game/GameEnums.h"
#include "game/RewardData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One fighter in the profile.
class CharacterSaveInfo {
public:
    CharacterSaveInfo() = default;
    CharacterSaveInfo(int id, int level, int piece) : _Id(id), _CurrentLevel(level), _CurrentPiece(piece) {}
    int Id() const { return _Id; }
    int CurrentLevel() const { return _CurrentLevel; }
    int CurrentPiece() const { return _CurrentPiece; }
    // Owned is the highest level.
    void LevelUp() { _CurrentLevel = _CurrentLevel < 1 ? _CurrentLevel + 1 : 1; }

private:
    int _Id = -1;
    int _CurrentLevel = 0;
    int _CurrentPiece = 0;
};

class GameData : public Corvane::Singleton<GameData>, public Corvane::ISaveData {
public:
    static constexpr int CURRENT_SAVE_VERSION = 4;
    static constexpr int MaxAdsGift = 3;
    // A booster count at the cap never runs out.
    static constexpr int BoosterCap = 999999;
    static constexpr int kModeCount = 5;
    static constexpr int kBoosterCount = 3;

    // Fighter id -> rewarded videos watched towards its unlock, in order of first use.
    struct UnlockProgress {
        std::vector<std::pair<int, int>> entries;
        int Get(int id) const;
        int& At(int id);
    };

    struct SaveGameData {
        int SAVE_VERSION = CURRENT_SAVE_VERSION;
        int SoftCurrency = 0;
        int HardCurrency = 0;
        int WinRecord = 0;
        int LostRecord = 0;
        std::vector<int> BoosterNum = std::vector<int>(kBoosterCount, 0);
        std::vector<CharacterSaveInfo> CharacterProgress;
        int MatchCount = 0;
        UnlockProgress AdsUnlockProgress;
        int StoryModeProgress = 0;
        double StoryModeTimeLock = -99999999;
        std::vector<std::uint8_t> StoryModeCompleteRank;
        std::vector<std::int16_t> StoryModePlayTime;
        std::vector<int> UnlockedFighter;
        bool RateStatus = false;
        bool SoundStatus = true;
        bool MusicStatus = true;
        bool VibrationStatus = true;
        GameMode CurrentGameMode = GameMode::VERSUS;
        std::vector<GameDifficult> ModeDifficult = std::vector<GameDifficult>(kModeCount, GameDifficult::EASY);
        std::vector<int> LastSelectFighters{-1, 2};
        bool IsDoneTutorial = false;
        int TutorialStep = 0;
        int SessionNumber = 0;
        std::string NextFreeGoldTime;
        std::string NextFreeDiamondTime;
        int AdsGiftClaimed = 0;
        std::string NextCasinoTime;
        int CasinoSpinTime = 0;
        bool LocalPushHeroClaimed = false;
    };

    static inline engine::Event<> EventOnSoftCurrencyChanged;
    static inline engine::Event<> EventOnHardCurrencyChanged;
    static inline engine::Event<> EventOnCharacterUnlocked;
    static inline engine::Event<> EventOnCasinoSpineUpdated;
    static inline engine::Event<> EventOnAdsGiftClaimed;

    nlohmann::ordered_json GetData() override;
    // Loads and migrates; text that cannot be read gives the defaults of what is missing.
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    // Currencies. A spend above the balance opens the currency's top-up popup and changes nothing; a negative
    // amount to add or spend is refused (false) and changes nothing.
    int GetSoftCurrency() const { return mData.SoftCurrency; }
    int GetHardCurrency() const { return mData.HardCurrency; }
    bool AddSoftCurrency(int amount);
    bool AddHardCurrency(int amount);
    bool UseSoftCurrency(int amount);
    bool UseHardCurrency(int amount);

    // Fighters. Asking about an id adds a locked entry for it.
    CharacterSaveInfo GetCharacterProgress(int id);
    bool IsUnlockedFighter(int id);
    bool UnlockFighter(int id, FighterUnlockReason reason, const std::string& location);
    std::vector<int> GetUnlockedFighters() const;
    bool AddAdsUnlockProgress(int id, const std::string& location);
    int GetAdsUnlockProgress(int id) const { return mData.AdsUnlockProgress.Get(id); }

    // Grants a prize; the callback runs when the reward popup closes, or at once when none is shown.
    void ClaimReward(RewardType rewardType, int amount, const std::string& location, bool hasPopup,
                     std::function<void()> callback);

    // Matches and settings.
    void StartBattle();
    // A counted battle that could not be set up after all.
    void UncountBattle();
    void WinBattle();
    void LoseBattle();
    int GetWinCount() const { return mData.WinRecord; }
    int GetMatchCount() const { return mData.MatchCount; }
    int GetCurrentSession() const { return mData.SessionNumber; }
    GameMode CurrentGameMode() const { return mData.CurrentGameMode; }
    void SetCurrentGameMode(GameMode mode);
    GameDifficult GetDifficulty(GameMode mode) const;
    void SetDifficulty(GameMode mode, GameDifficult newDifficulty);
    bool IsDoneTutorial() const { return mData.IsDoneTutorial; }
    void SetIsDoneTutorial(bool done);
    // [0] < 0: never played.
    const std::vector<int>& LastSelectFighter() const { return mData.LastSelectFighters; }
    void SetLastSelectFighter(const std::vector<int>& newData);
    bool GetSoundStatus() const { return mData.SoundStatus; }
    void SetSoundStatus(bool on);
    bool GetMusicStatus() const { return mData.MusicStatus; }
    bool GetVibrationStatus() const { return mData.VibrationStatus; }
    void SetVibrationStatus(bool on);
    bool RateStatus() const { return mData.RateStatus; }
    void SetRateStatus(bool rated);
    void IncreaseCurrentSession();
    int GetTutorialStep() const { return mData.TutorialStep; }
    void CompleteTutorial(int step);

    // Story. Mission ids outside the saved arrays read 0 and are not stored.
    int GetStoryModeProgress() const { return mData.StoryModeProgress; }
    void SetStoryModeProgress(int newProgress);
    double GetStoryModeLockTime() const { return mData.StoryModeTimeLock; }
    void SetStoryModeLockTime(int cooldown);
    void ReduceStoryModeLockTime(int amount);
    std::uint8_t GetStoryMissionRank(int missionId) const;
    void SetStoryMissionRank(int missionId, std::uint8_t newRank);
    std::int16_t GetStoryMissionPlayTime(int missionId) const;

    // Boosters: armed ones last until the battle scene is left.
    int GetBoosterNum(BoosterType type) const;
    void GainBooster(BoosterType type, int amount);
    bool HasBooster(BoosterType type) const { return GetBoosterNum(type) > 0; }
    bool IsPermanentBooster(BoosterType type) const { return GetBoosterNum(type) > BoosterCap - 1; }
    void UseBooster(BoosterType type);
    bool IsBoosterEnabled(BoosterType type) const;
    void ResetCurrentBooster();

    // Timers and gifts.
    void UseFreeGold(int cooldownTime);
    void UseFreeDiamond(int cooldownTime);
    void UseFreeCasino(int cooldownTime);
    Corvane::DateTime NextFreeGoldTime() const { return nextFreeGoldTime_; }
    Corvane::DateTime NextFreeDiamondTime() const { return nextFreeDiamondTime_; }
    Corvane::DateTime NextCasinoTime() const { return nextCasinoTime_; }
    void AddCasinoSpinTime(int amount);
    int GetAdsGiftClaimed() const { return mData.AdsGiftClaimed; }
    bool CanClaimAdsGift() const { return mData.AdsGiftClaimed < MaxAdsGift; }
    void ClaimOneAdsGift();

    // Tests start from a fresh profile.
    void ResetForTests() { *this = GameData(); }

private:
    friend class Corvane::Singleton<GameData>;
    GameData() = default;

    CharacterSaveInfo& ProgressEntry(int id);
    void Migrate(bool hasSelection);
    void FixSelection(bool hasSelection);
    void UnlockFirstLaunchFighters();
    void ReadTimers();
    static bool RefusesAmount(int amount, const char* currency);
    bool UseCurrency(int& balance, int amount, const char* topUpPopup, const char* currency, engine::Event<>& changed);
    bool ShowRewardPopup(RewardType rewardType, int amount, const std::function<void()>& callback);

    SaveGameData mData;
    bool dataChanged_ = false;
    std::array<bool, 3> mBoosterStates{};
    Corvane::DateTime nextCasinoTime_;
    Corvane::DateTime nextFreeGoldTime_;
    Corvane::DateTime nextFreeDiamondTime_;
};

// The record's JSON, fields in their saved order.
nlohmann::ordered_json ToJson(const GameData::SaveGameData& record);
// What the object holds of the record; missing or unreadable fields keep their fresh values.
// hasSelection tells whether a team selection array was there.
GameData::SaveGameData RecordFromJson(const nlohmann::json& object, bool& hasSelection);
