#include "battle/BattleManager.h"

#include "game/ConfigDataManager.h"
#include "game/GameData.h"

// The match runner's set-up and intro are filled in with the battle scene; these keep callers linking.
void BattleManager::StartActionPhase() {}
engine::Routine BattleManager::StartFight() { co_return; }
void BattleManager::StartFightCallback() {}
void BattleManager::OnDoneTutorial() {}
void BattleManager::InitBattle() {}
void BattleManager::CreatePlayer() {}
void BattleManager::CreateNPC() {}
void BattleManager::Init2ndTime(bool) {}
void BattleManager::Reborn() {}
void BattleManager::OnPause() {}
void BattleManager::OnResume() {}
void BattleManager::Update() {}
engine::Routine BattleManager::CRStartActionPhase() { co_return; }
engine::Routine BattleManager::CRShowNewEnemy() { co_return; }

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
