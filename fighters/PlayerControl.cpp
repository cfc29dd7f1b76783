/*
 * Adds the player's boosters, haptics and defeat to the base fighter. InitFighter gives the
 * fighter a touch-driven input record in place of a plain one. The boosters act after the base has
 * loaded a level, at set-up and again on each successful power-up. OnDead ends the battle only
 * when no partner can take over.
 */
#include "fighters/PlayerControl.h"

#include "engine/input/Haptics.h"
#include "fighters/FighterBattle.h"
#include "fighters/PlayerInputManager.h"
#include "fighters/SideControl.h"
#include "fighters/states/CharacterWinState.h"
#include "game/GameData.h"

#include <cmath>

namespace {
bool Armed(BoosterType type) { return GameData::I().IsBoosterEnabled(type); }
}  // namespace

void PlayerControl::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                                std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    BaseCharacter::InitFighter(id, std::move(ourInfo), std::move(enemyInfo), std::move(levels));
    inputCtr = std::make_unique<PlayerInputManager>();
}

void PlayerControl::ChangeAnimationController(const std::string& path) {
    BaseCharacter::ChangeAnimationController(path);
    SideControl::LowerSortingOrders(*this, kSortingDrop);
}

void PlayerControl::LoadLevelPower() {
    BaseCharacter::LoadLevelPower();
    if (Armed(BoosterType::HP)) {
        // Rounded to the nearest whole HP: 1001 x 1.5 = 1501.5 becomes 1502.
        SetMaxHP(static_cast<int>(std::nearbyint(kHpBoost * static_cast<float>(maxHP()))));
        // Raising the maximum alone would leave the fighter starting below full HP.
        SetHP(maxHP());
    }
    if (Armed(BoosterType::KI)) SetKI(maxKI());
}

int PlayerControl::BoostedMaxHP(int maxHP, int previousMaxHP) {
    float m = static_cast<float>(maxHP);
    // For a level that goes from 1000 to 1200 max HP: 1.5 x 1200 + 0.5 x 200 = 1900.
    return static_cast<int>(std::nearbyint(kHpBoost * m + 0.5f * (m - static_cast<float>(previousMaxHP))));
}

bool PlayerControl::PowerUpLevel() {
    if (!BaseCharacter::PowerUpLevel()) return false;
    // The formula needs the level before this one, so without previous data the base's maximum
    // stands.
    if (Armed(BoosterType::HP) && previousPowerData()) {
        SetMaxHP(BoostedMaxHP(maxHP(), previousPowerData()->maxHP));
        SetHP(HP());  // the HUD hears the HP over the new maximum
    }
    return true;
}

void PlayerControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
    BaseCharacter::OnGetHit(hit, position);
    // A hit without a direction gives no pulse, nor does one with vibration switched off in the
    // settings.
    if (hit.hitDirection != HitDirection::None && GameData::I().GetVibrationStatus()) engine::Haptics::LightImpact();
}

void PlayerControl::OnDead() {
    if (!SideControl::FallsLastOfTeam(*this)) return;
    FighterBattle::Current().BattleEnd(false);
    FighterBattle::Current().ActEndFight(false);
    if (BaseCharacter* opponent = Opponent()) opponent->OnWin();
    BaseCharacter::OnDead();
}

void PlayerControl::OnWin() {
    BaseCharacter::OnWin();
    ChangeState(winState);
}
