#include "battle/BattleManager.h"

#include "game/ConfigDataManager.h"
#include "game/GameData.h"

namespace {
constexpr int kSurvivalFighters = 7;
}

void BattleManager::BattleEnd(bool isWin) {
    if (isWin) {
        ++defeatNumber;
        GameData::I().WinBattle();
    } else {
        GameData::I().LoseBattle();
    }
}

bool BattleManager::CheckEndSurvivalMode() const {
    const auto& table = ConfigDataManager::configFighter;
    int records = table ? static_cast<int>(table->records.size()) : 0;
    return records - static_cast<int>(remainFighters.size()) > kSurvivalFighters;
}

void BattleManager::ShowNewEnemy() { ++defeatNumber; }
