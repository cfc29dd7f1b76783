#pragma once
// The light hit reaction: a short stagger pushed away from the attacker; a further hit restarts it.

#include "fighters/states/CharacterHitReactionState.h"

class CharacterHitNormalState : public CharacterHitReactionState {
public:
    explicit CharacterHitNormalState(BaseCharacter* parent)
        : CharacterHitReactionState(StateID::HitNormalStateID, parent) {}

    void EnterState() override;
    // Any reload is the next hit (already in hitData): the reaction starts again.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    void StartReaction();
};
