#pragma once
// Guarding while the block button is held; a blocked hit pushes the blocker back at half its push speed for
// half its move time.

#include "engine/core/Math.h"
#include "fighters/states/FighterState.h"

class CharacterBlockState : public FighterState {
public:
    explicit CharacterBlockState(BaseCharacter* parent) : FighterState(StateID::BlockStateID, parent) {}

    // A blocked hit of this push and move time.
    void SetForce(engine::Vector2 force, float time);

    void EnterState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    engine::Vector2 hitDirection;
    engine::Vector2 hitSpeed;
    float hitTime = 0;
};
