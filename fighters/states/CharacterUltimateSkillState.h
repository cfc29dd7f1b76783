#pragma once
// The ultimate move: pays its KI (an assist's was paid by the call), darkens the screen, spawns its prepare
// and aura effects and its special moves in time, and pushes a beam struggle with each tap until a skill
// report ends it.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

#include <vector>

class CharacterUltimateSkillState : public FighterState {
public:
    static constexpr int kSlowMotionChance = 33;  // in 100

    explicit CharacterUltimateSkillState(BaseCharacter* parent)
        : FighterState(StateID::UltimateSkillStateID, parent) {}

    void LoadData() override;
    // Enough KI for the move.
    bool CanEnterState() override;
    void EnterState() override;
    // Only a special move's report counts.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    void MaybeStartSlowMotion() const;
    // An energy ball is made together with the first prepare effect and started at its own time.
    void ScheduleEnergyBall();
    void SpawnDueEffects();
    void SpawnDueProjectiles();
    void SpawnProjectile(std::size_t index, float startDelay);
    engine::Vector3 ProjectilePosition(const Projectile& record) const;
    void StartLater(BaseSkill* skill, float delay);
    void LaunchSkill(BaseSkill* skill);
    bool IsPlayerFighter() const;

    float _runStateTime = 0;
    const UltimateMoveData* stateData = nullptr;
    std::vector<engine::Ref<engine::Transform>> prepareFxSpawn;
    std::vector<engine::Ref<engine::Transform>> auraFxSpawn;
    std::vector<bool> isSpawnProjectile;
    int spawnPrepareFxIndex = 0;
    int spawnAuraFxIndex = 0;
    engine::Vector3 atkDirection;
    bool hitUltimateSkill = false;  // a beam struggle runs
    engine::Ref<BaseSkill> superSkill;
    // Counts the stays in this state, so a delayed spawn of an earlier stay does not act in a later one.
    unsigned stay_ = 0;
};
