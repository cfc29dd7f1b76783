/*
 * Runs one fighter's ultimate move on a clock that starts at 0 on entry and advances at the end of
 * each ExcuseState. Effects and projectiles spawn once that clock has passed their record's time,
 * while an energy ball is scheduled by a delayed routine instead. Skill reports arrive through
 * ReloadState and either end the move or set hitUltimateSkill, which stops CheckNextState from
 * timing it out. LoadData has to run first, since without its data CanEnterState refuses the move.
 */
#include "fighters/states/CharacterUltimateSkillState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/FighterBattle.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/PlayerControl.h"
#include "fighters/states/CharacterIdleState.h"
#include "framework/Utility.h"
#include "skills/BaseSkill.h"
#include "skills/SkeletonFollow.h"

#include <algorithm>
#include <cstddef>

using SkillType = UltimateMoveData::UltimateSKillType;

void CharacterUltimateSkillState::LoadData() {
    const CharacterInfo* level = Level();
    if (!level) return;
    stateData = &level->ultimateMoveData;
    // One flag per projectile record; SpawnDueProjectiles and ScheduleEnergyBall both rely on
    // these indices matching.
    isSpawnProjectile.assign(stateData->projectiles.size(), false);
}

bool CharacterUltimateSkillState::CanEnterState() { return stateData && _parent->KI() >= stateData->kiCost; }

void CharacterUltimateSkillState::EnterState() {
    // Delayed callbacks compare their captured number with this one, so raising it first cancels
    // those left from an earlier stay.
    ++stay_;
    _parent->ForceFacingEnemy();
    if (stateData && !_parent->IsAssist()) _parent->SetKI(_parent->KI() - stateData->kiCost);
    PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    if (stateData) Play(stateData->SkillAnimation, false);
    engine::Vector2 toOpponent = _parent->GetOpDirection();
    atkDirection = {toOpponent.x, toOpponent.y, 0};
    _runStateTime = 0;
    spawnPrepareFxIndex = spawnAuraFxIndex = 0;
    // Must come before ScheduleEnergyBall, which marks slot 0; clearing afterwards would let the
    // timed path spawn that projectile a second time.
    std::fill(isSpawnProjectile.begin(), isSpawnProjectile.end(), false);
    hitUltimateSkill = false;
    MaybeStartSlowMotion();
    if (stateData && stateData->SkillType == SkillType::EnergyBall) ScheduleEnergyBall();
    if (FighterBattle::Current().OnTutorial()) FighterBattle::Current().SetPlaySuperKI();
    FighterBattle::Current().StartBlackFX(0.8627451f, 0.3f);
}

bool CharacterUltimateSkillState::IsPlayerFighter() const { return dynamic_cast<PlayerControl*>(_parent) != nullptr; }

// Only a player's own ultimate, not an assist's, can trigger this, and only while the opponent is
// in the hard-hit state.
void CharacterUltimateSkillState::MaybeStartSlowMotion() const {
    if (!IsPlayerFighter() || _parent->IsAssist()) return;
    BaseCharacter* opponent = _parent->Opponent();
    if (!opponent || opponent->stateID() != StateID::HitHardStateID) return;
    // The draw runs from 0 to 99, so 32 starts the slow motion and 33 does not: 33 chances in 100.
    if (engine::Random::Range(0, 100) >= kSlowMotionChance) return;
    FighterBattle::Current().StartSlowMotionFX(3.5f, false);
    FighterBattle::Current().BlackEffect(0.5f, 3.5f, 0.3f);
}

void CharacterUltimateSkillState::ScheduleEnergyBall() {
    if (isSpawnProjectile.empty()) return;
    float delay = stateData->prepareFx.empty() ? 0 : stateData->prepareFx.front().timeCreate;
    // Claimed now, so SpawnDueProjectiles skips it while the routine is waiting.
    isSpawnProjectile[0] = true;
    unsigned stay = stay_;
    _parent->StartRoutine(Corvane::Utility::CRDelayFunction(delay, [this, stay, delay] {
        // The stay number alone would still match after leaving the state without re-entering, so
        // the current state is checked too.
        if (stay != stay_ || _parent->currentState != this || !stateData || stateData->projectiles.empty()) return;
        SpawnProjectile(0, stateData->projectiles.front().timeCreate - delay);
    }));
}

void CharacterUltimateSkillState::ExcuseState() {
    // The clock is still 0 on the first step of a stay, so the opponent is alerted as the move
    // begins.
    if (_runStateTime == 0)
        if (BaseCharacter* opponent = _parent->Opponent()) opponent->AlertUltimateSkill();
    if (stateData) {
        SpawnDueEffects();
        SpawnDueProjectiles();
        if (hitUltimateSkill && Input().screenTab)
            if (BaseSkill* skill = superSkill.get()) skill->OwnerPushSpeed(stateData->pushSpeed);
    }
    _runStateTime += FrameTime();
}

void CharacterUltimateSkillState::SpawnDueEffects() {
    engine::Vector2 right(atkDirection);
    SpawnDue(stateData->prepareFx, spawnPrepareFxIndex, _runStateTime, [&](const ParticleEffect& record) {
        engine::Transform* spawned = SpawnEffect(record, right);
        if (!spawned) return;
        // Effects that do not destroy themselves are remembered, because this state must despawn
        // them later.
        if (!record.isAutoDestroy) prepareFxSpawn.emplace_back(spawned);
        // Effects that sit on a bone of the fighter follow it.
        if (auto* follow = spawned->gameObject()->GetComponent<SkeletonFollow>()) follow->Init(_parent);
    });
    SpawnDue(stateData->auraFx, spawnAuraFxIndex, _runStateTime, [&](const ParticleEffect& record) {
        engine::Transform* spawned = SpawnEffect(record, right);
        if (spawned && !record.isAutoDestroy) auraFxSpawn.emplace_back(spawned);
    });
}

// Uses a flag per record rather than a running index, so the records need not be in time order and
// slot 0 may already be taken.
void CharacterUltimateSkillState::SpawnDueProjectiles() {
    for (std::size_t i = 0; i < stateData->projectiles.size() && i < isSpawnProjectile.size(); ++i) {
        if (isSpawnProjectile[i] || stateData->projectiles[i].timeCreate >= _runStateTime) continue;
        // Set before spawning, so a record whose template fails is not tried again every frame.
        isSpawnProjectile[i] = true;
        SpawnProjectile(i, 0);
    }
}

engine::Vector3 CharacterUltimateSkillState::ProjectilePosition(const Projectile& record) const {
    BaseCharacter* opponent = _parent->Opponent();
    if (stateData->SkillType != SkillType::Trap || !opponent) return _parent->CalculatorSpawnPosition(record.offset);
    // A trap is laid at the opponent, at a height in the world.
    engine::Vector3 at = opponent->transform()->position();
    // Only x is mirrored by the attack direction: opponent at x 4, offset 1 and direction -1 give
    // x 3. The offset's y replaces the opponent's height instead of adding to it.
    return {at.x + record.offset.x * atkDirection.x, record.offset.y, at.z + record.offset.z};
}

void CharacterUltimateSkillState::SpawnProjectile(std::size_t index, float startDelay) {
    const Projectile& record = stateData->projectiles[index];
    engine::Transform* spawned = SpawnTemplate(record.prefab, record.offset, engine::Vector2(atkDirection));
    if (!spawned) return;
    spawned->SetPosition(ProjectilePosition(record));
    BaseSkill* skill = SkillOf(spawned);
    if (skill) superSkill = skill;
    // Lasting projectiles share the aura list, so ExitState despawns them together with the auras.
    if (!record.isAutoDestroy) auraFxSpawn.emplace_back(spawned);
    // The prepare effects end as soon as a projectile has spawned, even one without a skill
    // component.
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->DespawnPrefabs(prepareFxSpawn);
    prepareFxSpawn.clear();
    if (!skill) return;
    if (startDelay > 0)
        StartLater(skill, startDelay);
    else
        LaunchSkill(skill);
}

void CharacterUltimateSkillState::StartLater(BaseSkill* skill, float delay) {
    skill->ForceOwner(_parent);
    // Held as a Ref and checked after the wait, so a skill that no longer exists is not launched.
    engine::Ref<BaseSkill> waiting(skill);
    _parent->StartRoutine(Corvane::Utility::CRDelayFunction(delay, [this, waiting] {
        if (BaseSkill* ready = waiting.get()) LaunchSkill(ready);
    }));
}

void CharacterUltimateSkillState::LaunchSkill(BaseSkill* skill) {
    PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    skill->StartSkill(_parent);
}

// The flags are tested in order, so a report that sets several acts only on the first: losing,
// then ending, then hitting.
void CharacterUltimateSkillState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* report = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!report) return;
    if (report->isLosehitFight) {
        // Lost the struggle or missed: the fighter takes its own losing hit.
        if (const HitData* lose = _parent->GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE))
            _parent->OnGetHit(*lose, {});
        else
            engine::Log::Warning("Fighter without a losing hit definition");
    } else if (report->isEndSkill) {
        ChangeState(_parent->idleState);
    } else if (report->isHitSuperSkill) {
        hitUltimateSkill = true;
    }
}

void CharacterUltimateSkillState::CheckNextState() {
    // Without move data the limit is 0, so the state ends once any time has passed.
    float endTime = stateData ? stateData->endTime : 0;
    if (_runStateTime > endTime && !hitUltimateSkill) ChangeState(_parent->idleState);
}

void CharacterUltimateSkillState::ExitState() {
    if (FighterEffectSpam* effects = _parent->effectSpam.get()) {
        effects->DespawnPrefabs(auraFxSpawn);
        effects->DespawnPrefabs(prepareFxSpawn);
    }
    // Emptied even when there is no effect spawner, so the next stay does not start with old
    // references.
    auraFxSpawn.clear();
    prepareFxSpawn.clear();
    if (FighterPhysicController* physics = Physics()) physics->ForceUpdateCollision();
    // Skills may have taken the body collider away.
    if (!_parent->isDead()) SetBodyCollider(true);
    FighterBattle::Current().EndBlackFX(0.3f);
}
