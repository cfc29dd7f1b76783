/*
 * Sets up the computer's fighter and adds its side's rules to the base class. InitFighter attaches
 * the AI brain first, because the NPC states made in MakeFSM work with it. Power levels are loaded
 * by the base and then scaled for the story mission or for an early match. Damage may be boosted
 * before the base takes it, and a hit withdraws whatever the brain had planned. OnDead either lets
 * a partner or a new survival enemy carry on, or ends the battle.
 */
#include "fighters/NpcControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fighters/Controller.h"
#include "fighters/FighterBattle.h"
#include "fighters/SideControl.h"
#include "fighters/ai/AIControl.h"
#include "fighters/ai/NPCStates.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterDeadState.h"
#include "fighters/states/CharacterWinState.h"
#include "fighters/states/NullState.h"
#include "game/GameData.h"
#include "menus/StoryModeMenu.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

void NpcControl::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                             std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    // The brain first: the states built by the base keep it.
    AIControl* brain = GetComponent<AIControl>();
    // A brain already on the object is reused; InitData then clears its task and draws a level
    // record anew, so nothing carries over.
    if (!brain) brain = gameObject()->AddComponent<AIControl>();
    aiControl = brain;
    brain->InitData();
    BaseCharacter::InitFighter(id, std::move(ourInfo), std::move(enemyInfo), std::move(levels));
    inputCtr = std::make_unique<Controller>();
}

void NpcControl::MakeFSM() {
    MakeSharedStates();
    idleState = Own(std::make_unique<NPCIdleState>(this));
    moveState = Own(std::make_unique<NPCMoveState>(this));
    atkComboState = {};
    // Each of the four steps knows its own index, which is how the brain finds the following step
    // in this array.
    for (int i = 0; i < 4; ++i) atkComboState[static_cast<std::size_t>(i)] = Own(std::make_unique<NPCAtkComboState>(this, i));
    teleportState = Own(std::make_unique<NPCTeleportState>(this));
    blockState = Own(std::make_unique<NPCBlockState>(this));
    counterState = Own(std::make_unique<NPCCounterState>(this));
    chargeEnergyState = Own(std::make_unique<NPCChargeEnergyState>(this));
    normalSkillState = Own(std::make_unique<NPCNormalSkillState>(this));
    ultimateSkillState = Own(std::make_unique<NPCUltimateSkillState>(this));
    superSkillState = Own(std::make_unique<NPCSuperSkillState>(this));
    hitNormalState = Own(std::make_unique<NPCHitNormalState>(this));
    hitHardState = Own(std::make_unique<NPCHitHardState>(this));
    FinishFSM();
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
        // The base has already loaded the level's max HP, which the scale multiplies, so this must
        // come after it.
        ApplyScales(mission->DamageScale, mission->HPScale);
    } else if (mode != GameMode::TRAINING && profile.GetMatchCount() <= 1) {
        // The player's first match is an easy one.
        ApplyScales(kFirstMatchDamage, kFirstMatchHP);
    }
}

void NpcControl::ApplyScales(float damageScale, float hpScale) {
    // Assigned, not multiplied, so a second call replaces the earlier damage scale; the HP scale,
    // however, works on the current max HP.
    _damageMultiplier = damageScale;
    // A scale that rounds to no HP would kill the fighter at set-up.
    SetMaxHP(std::max(1, static_cast<int>(std::nearbyint(hpScale * static_cast<float>(maxHP())))));
    // Current HP is refilled to the new maximum. With 1000 HP and a scale of 0.3 the fighter
    // starts at 300 of 300.
    SetHP(maxHP());
}

// dame x 13 is a whole number and its tenth is exact in a double, so halves really are halves.
int NpcControl::PoweredDamage(int dame) {
    // A dame of 15 gives 195 / 10 = 19.5 and becomes 20, while 5 gives 6.5 and becomes 6: in the
    // default rounding mode halves go to the even number.
    double boosted = static_cast<double>(dame) * kPowerBoostNumerator / kPowerBoostDenominator;
    // Clamped while still a double, because converting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(std::nearbyint(boosted), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void NpcControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
    // Must precede the base call: a delayed attack left running would later pull the fighter out
    // of its hit reaction.
    if (AIControl* brain = aiControl.get()) brain->CancelPendingState();
    BaseCharacter::OnGetHit(hit, position);
}

void NpcControl::OnGetDame(int dame) {
    if (GameData::I().IsBoosterEnabled(BoosterType::POWER)) dame = PoweredDamage(dame);
    BaseCharacter::OnGetDame(dame);
}

void NpcControl::OnDead() {
    // False means the fighter was already dead or a partner has taken over; in both cases nothing
    // is left to do here.
    if (!SideControl::FallsLastOfTeam(*this)) return;
    FighterBattle& battle = FighterBattle::Current();
    // A new survival enemy keeps the battle going, so the opponent's win and the battle's end are
    // skipped.
    if (battle.BringNewEnemyInSurvival()) {
        BaseCharacter::OnDead();
        return;
    }
    if (BaseCharacter* opponent = Opponent()) opponent->OnWin();
    battle.BattleEnd(true);
    battle.ActEndFight(true);
    BaseCharacter::OnDead();
}

void NpcControl::OnWin() {
    BaseCharacter::OnWin();
    ChangeState(winState);
}
