#include "fighters/NpcControl.h"

#include "battle/BattleManager.h"
#include "battle/BattleMenu.h"
#include "engine/core/Log.h"
#include "fighters/Controller.h"
#include "fighters/SideControl.h"
#include "fighters/states/CharacterWinState.h"
#include "game/GameData.h"
#include "menus/StoryModeMenu.h"

#include <algorithm>
#include <cmath>

void NpcControl::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                             std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    BaseCharacter::InitFighter(id, std::move(ourInfo), std::move(enemyInfo), std::move(levels));
    inputCtr = std::make_unique<Controller>();
}

void NpcControl::ChangeAnimationController(const std::string& path) {
    BaseCharacter::ChangeAnimationController(path);
    SideControl::LowerSortingOrders(*this, kSortingDrop);
}

void NpcControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    const GameData& profile = GameData::I();
    GameMode mode = profile.CurrentGameMode();
    if (mode == GameMode::STORY) {
        const StoryModeMission* mission = StoryModeMenu::CurrentMission();
        if (!mission) {
            engine::Log::Error("Story match without a mission");
            return;
        }
        ApplyScales(mission->DamageScale, mission->HPScale);
    } else if (mode != GameMode::TRAINING && profile.GetMatchCount() <= 1) {
        // The player's first match is an easy one.
        ApplyScales(kFirstMatchDamage, kFirstMatchHP);
    }
}

void NpcControl::ApplyScales(float damageScale, float hpScale) {
    _damageMultiplier = damageScale;
    // A scale that rounds to no HP would kill the fighter at set-up.
    SetMaxHP(std::max(1, static_cast<int>(std::nearbyint(hpScale * static_cast<float>(maxHP())))));
    SetHP(maxHP());
}

int NpcControl::PoweredDamage(int dame) {
    return static_cast<int>(std::nearbyint(kPowerBoost * static_cast<float>(dame)));
}

void NpcControl::OnGetDame(int dame) {
    if (GameData::I().IsBoosterEnabled(BoosterType::POWER)) dame = PoweredDamage(dame);
    BaseCharacter::OnGetDame(dame);
}

void NpcControl::OnDead() {
    if (!SideControl::FallsLastOfTeam(*this)) return;
    BattleManager* battle = BattleManager::I();
    if (GameData::I().CurrentGameMode() == GameMode::SURVIVAL && !battle->CheckEndSurvivalMode()) {
        battle->ShowNewEnemy();
        BaseCharacter::OnDead();
        return;
    }
    if (BaseCharacter* opponent = Opponent()) opponent->OnWin();
    battle->BattleEnd(true);
    BattleMenu::ActEndFight(true);
    BaseCharacter::OnDead();
}

void NpcControl::OnWin() {
    BaseCharacter::OnWin();
    ChangeState(winState);
}
