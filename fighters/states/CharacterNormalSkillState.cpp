/*
 * Pays the KI on entry, picks a throw by the fighter's kind, and then spawns one effect and one
 * projectile as the run time passes their creation times. The picked animation sets the
 * projectile's creation time, so the release matches the motion. The state returns to idle after
 * the record's endTime.
 */
#include "fighters/states/CharacterNormalSkillState.h"

#include "engine/core/Random.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/states/CharacterIdleState.h"

#include <array>
#include <cstddef>

namespace {
// Pairs an animation with the run time at which its projectile is released.
struct ThrowAnimation {
    int animation;
    float release;
};
}  // namespace

void CharacterNormalSkillState::LoadData() {
    if (CharacterInfo* level = Level()) stateData = &level->normalMoveData;
}

// Entering subtracts the cost without testing it again, so this has to be asked before the state
// is requested.
bool CharacterNormalSkillState::CanEnterState() { return stateData && _parent->KI() >= stateData->kiCost; }

void CharacterNormalSkillState::EnterState() {
    if (stateData) _parent->SetKI(_parent->KI() - stateData->kiCost);
    _parent->ForceFacingEnemy();
    PlaySound(SoundIndex::NORMAL_SKILL);
    PlayRandomThrow();
    isSpawnParticle = isSpawnProjectile = false;
    _runStateTime = 0;
}

void CharacterNormalSkillState::PlayRandomThrow() {
    const std::array<ThrowAnimation, 3> female{{{AnimationIndex::NORMAL_SKILL_0, 0.3f},
                                                {AnimationIndex::NORMAL_SKILL_1, 0.3f},
                                                {AnimationIndex::NORMAL_SKILL_2, 0.3f}}};
    const std::array<ThrowAnimation, 2> male{{{AnimationIndex::NORMAL_SKILL_3, 0.3f},
                                              {AnimationIndex::NORMAL_SKILL_4, 0.5f}}};
    const CharacterInfo* level = Level();
    bool isFemale = level && level->isFemale;
    stateRandom = isFemale ? static_cast<int>(female.size()) : static_cast<int>(male.size());
    auto pick = static_cast<std::size_t>(engine::Random::Range(0, stateRandom));
    const ThrowAnimation& chosen = isFemale ? female[pick] : male[pick];
    // ExcuseState compares against this same field, so it must be set before the first update: a
    // pick of NORMAL_SKILL_4 releases in the first frame past 0.5.
    if (stateData) stateData->projectile.timeCreate = chosen.release;
    Play(chosen.animation, false);
}

void CharacterNormalSkillState::ExcuseState() {
    _runStateTime += FrameTime();
    if (!stateData) return;
    // The flag is needed because the time test stays true for the rest of the state.
    if (!isSpawnParticle && _runStateTime > stateData->particleFx.timeCreate) {
        isSpawnParticle = true;
        SpawnEffect(stateData->particleFx, _parent->GetOpDirection());
    }
    if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
        isSpawnProjectile = true;
        SpawnSkill(stateData->projectile, _parent->GetOpDirection());
    }
}

void CharacterNormalSkillState::CheckNextState() {
    // Without a record the end time is 0, so the state ends as soon as any time has passed.
    float endTime = stateData ? stateData->endTime : 0;
    if (_runStateTime > endTime) ChangeState(_parent->idleState);
}
