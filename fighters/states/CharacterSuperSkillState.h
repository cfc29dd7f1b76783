#pragma once
// The super attack out of a charge: a dash with its special moves launched in time toward where the opponent
// stood; the move's skill lives only as long as the state.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

#include <vector>

class CharacterSuperSkillState : public FighterState {
public:
    explicit CharacterSuperSkillState(BaseCharacter* parent) : FighterState(StateID::SuperSkillStateID, parent) {}

    void LoadData() override;
    void EnterState() override;
    // Only the skill's report that it is over counts.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    // The skill reported its end.
    virtual void EndState();
    void Launch(const Projectile& record);

    float _runStateTime = 0;
    const SuperMoveData* stateData = nullptr;
    engine::Vector3 atkDirection;
    std::vector<bool> isSpawnProjectile;
    engine::Ref<BaseSkill> mSuperSkill;
};
