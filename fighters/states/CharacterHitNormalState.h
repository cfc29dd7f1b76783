#pragma once
// The light hit reaction: a short stagger pushed away from the attacker; a further hit restarts it.

#include "engine/core/Math.h"
#include "fighters/HitData.h"
#include "fighters/states/FighterState.h"

class CharacterHitNormalState : public FighterState {
public:
    explicit CharacterHitNormalState(BaseCharacter* parent) : FighterState(StateID::HitNormalStateID, parent) {}

    void EnterState() override;
    // Any reload is the next hit (already in hitData): the reaction starts again.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

    HitData hitData;  // set by hit resolution before entering or reloading

protected:
    void StartReaction();

    engine::Vector2 hitDirection;
    float _runStateTime = 0;
    engine::Vector2 _hitSpeed;
};
