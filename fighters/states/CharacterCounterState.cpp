/*
 * Holds a stance that a reload turns into a counterattack. Both phases share _runStateTime, and
 * the projectiles and effects of the record are played only in the second. Without a record
 * nothing is spawned and default times apply.
 */
#include "fighters/states/CharacterCounterState.h"

#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterIdleState.h"

void CharacterCounterState::LoadData() {
    if (const CharacterInfo* level = Level()) stateData = &level->counterStateData;
}

void CharacterCounterState::EnterState() {
    // Stays set for the whole state, even after the counter has triggered, until ExitState clears
    // it.
    _parent->canCounterAtk = true;
    Play(AnimationIndex::COUNTER_PREPARE, false);
    RunGhost();
    PlaySound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0;
    spawnProjectileIndex = 0;
    spawnFXIndex = 0;
}

void CharacterCounterState::ReloadState(const ReloadStateParam*) {
    // Spawn times count from the trigger: if it comes 0.3 s into the stance, a projectile due at
    // 0.1 s still waits 0.1 s.
    _runStateTime = 0;
    counterActive = true;
    Play(AnimationIndex::COUNTER, false);
    StopGhost();
    _parent->ForceFacingEnemy();
}

void CharacterCounterState::ExcuseState() {
    if (counterActive && stateData) {
        engine::Vector2 forward = _parent->GetAtkDirection();
        SpawnDue(stateData->projectile, spawnProjectileIndex, _runStateTime,
                 [&](const Projectile& record) { SpawnSkill(record, forward); });
        SpawnDue(stateData->particleFx, spawnFXIndex, _runStateTime,
                 [&](const ParticleEffect& record) { SpawnEffect(record, forward); });
    }
    _runStateTime += FrameTime();
}

void CharacterCounterState::CheckNextState() {
    static const CounterStateData kNoRecord;
    const CounterStateData& data = stateData ? *stateData : kNoRecord;
    if (counterActive) {
        if (_runStateTime > data.counterTime) ChangeState(_parent->idleState);
    } else if (_runStateTime > data.endTime) {
        // A stance that was not triggered passes straight into a guard if block is still held.
        ChangeState(Input().blockHold ? static_cast<BasicState*>(_parent->blockState) : _parent->idleState);
    }
}

void CharacterCounterState::ExitState() {
    _parent->canCounterAtk = false;
    StopGhost();
}
