#pragma once
// The player's profile: currencies, fighters, progress and settings, saved as the block "SaveGameData".

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "game/GameEnums.h"

#include <vector>

class GameData : public Corvane::Singleton<GameData>, public Corvane::ISaveData {
public:
    struct SaveGameData {
        int SAVE_VERSION = 4;
        GameMode CurrentGameMode = GameMode::VERSUS;
        std::vector<int> LastSelectFighters{-1, 2};
        std::vector<GameDifficult> Difficulties{GameDifficult::EASY, GameDifficult::EASY, GameDifficult::EASY,
                                                GameDifficult::EASY, GameDifficult::EASY};
        int MatchCount = 0;
    };

    nlohmann::ordered_json GetData() override;
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    const std::vector<int>& LastSelectFighter() const { return mData.LastSelectFighters; }
    GameMode CurrentGameMode() const { return mData.CurrentGameMode; }
    void SetCurrentGameMode(GameMode mode);
    int GetMatchCount() const { return mData.MatchCount; }
    GameDifficult GetDifficulty(GameMode mode) const;

    // Tests start from a fresh profile.
    void ResetForTests() { *this = GameData(); }

private:
    SaveGameData mData;
    bool mDataChanged = false;
};
