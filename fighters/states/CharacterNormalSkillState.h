#pragma once
// The KI throw: pays its KI, plays one of the throw animations of the fighter's kind and throws its special
// move when the animation reaches the release.

#include "fighters/StateData.h"
#include "fighters/states/FighterState.h"

class CharacterNormalSkillState : public FighterState {
public:
    explicit CharacterNormalSkillState(BaseCharacter* parent) : FighterState(StateID::NormalSkillStateID, parent) {}

    void LoadData() override;
    // Enough KI for the throw.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    // Picks a throw animation at random and sets the release time in the definition's record to match.
    void PlayRandomThrow();

    float _runStateTime = 0;
    NormalMoveData* stateData = nullptr;  // the definition's own record: the release time is written back
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;
    int stateRandom = 0;
};
