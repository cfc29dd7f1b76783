/*
 * Launches each projectile of the record once, when the run time has passed its creation time, in
 * the direction the opponent had on entry. The state ends in idle either when its time is up or
 * when a reload reports the skill's end. Leaving it stops the after-image and removes the skill
 * held in mSuperSkill.
 */
#include "fighters/states/CharacterSuperSkillState.h"

#include "engine/core/Transform.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/FighterBattle.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/states/CharacterIdleState.h"
#include "skills/BaseSkill.h"

#include <algorithm>
#include <cstddef>

void CharacterSuperSkillState::LoadData() {
    const CharacterInfo* level = Level();
    if (!level) return;
    stateData = &level->superMoveData;
    // One flag per projectile; the list is sized here and merely cleared on each entry.
    isSpawnProjectile.assign(stateData->Projectiles.size(), false);
}

void CharacterSuperSkillState::EnterState() {
    _runStateTime = 0;
    engine::Vector2 toOpponent = _parent->GetOpDirection();
    // Kept for the whole state, so later launches do not follow an opponent who moves.
    atkDirection = {toOpponent.x, toOpponent.y, 0};
    Play(AnimationIndex::SUPER_ATK_DASH, false);
    RunGhost();
    std::fill(isSpawnProjectile.begin(), isSpawnProjectile.end(), false);
    FighterBattle::Current().Shake(0.7f, 0.3f);
}

void CharacterSuperSkillState::ReloadState(const ReloadStateParam* reloadData) {
    // The cast gives null for a null pointer or another kind of parameter, and such reloads are
    // ignored.
    const auto* report = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (report && report->isEndSkill) EndState();
}

void CharacterSuperSkillState::EndState() { ChangeState(_parent->idleState); }

void CharacterSuperSkillState::ExcuseState() {
    if (stateData) {
        for (std::size_t i = 0; i < stateData->Projectiles.size() && i < isSpawnProjectile.size(); ++i) {
            // The comparison is strict and the clock advances after the loop, so a timeCreate of 0
            // launches on the second update, not the first.
            if (isSpawnProjectile[i] || stateData->Projectiles[i].timeCreate >= _runStateTime) continue;
            // Marked before the launch, so a failed spawn is not tried again every frame.
            isSpawnProjectile[i] = true;
            Launch(stateData->Projectiles[i]);
        }
    }
    _runStateTime += FrameTime();
}

void CharacterSuperSkillState::Launch(const Projectile& record) {
    BaseSkill* skill = SkillOf(SpawnTemplate(record.prefab, record.offset, engine::Vector2(atkDirection)));
    if (!skill) return;
    mSuperSkill = skill;
    PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    skill->StartSkill(_parent);
    skill->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH, HitDataIndexName::SUPER_ATK_2);
}

void CharacterSuperSkillState::CheckNextState() {
    // With no record the limit is 0 and the state ends once time has advanced.
    float endTime = stateData ? stateData->EndTime : 0;
    if (_runStateTime > endTime) ChangeState(_parent->idleState);
}

void CharacterSuperSkillState::ExitState() {
    StopGhost();
    // There may be nothing to remove, for instance when the state ends before its first launch.
    if (BaseSkill* skill = mSuperSkill.get())
        if (FighterEffectSpam* effects = _parent->effectSpam.get()) effects->DespawnPrefab(skill->transform());
    mSuperSkill.Reset();
}
