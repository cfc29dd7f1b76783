#include "game/GameData.h"

#include "framework/save/SaveGameManager.h"

nlohmann::ordered_json GameData::GetData() {
    return {{"SAVE_VERSION", mData.SAVE_VERSION},
            {"CurrentGameMode", static_cast<int>(mData.CurrentGameMode)},
            {"LastSelectFighters", mData.LastSelectFighters},
            {"MatchCount", mData.MatchCount}};
}

void GameData::SetData(const std::string&) { mData = SaveGameData{}; }

void GameData::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData("SaveGameData", this); }

void GameData::SetCurrentGameMode(GameMode mode) {
    mData.CurrentGameMode = mode;
    mDataChanged = true;
}

GameDifficult GameData::GetDifficulty(GameMode mode) const {
    auto i = static_cast<std::size_t>(mode);
    return i < mData.Difficulties.size() ? mData.Difficulties[i] : GameDifficult::EASY;
}
