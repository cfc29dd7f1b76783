#pragma once
// Base of the two hit reactions: the hit that caused it, the push away from the attacker, and the end of the
// stun in the idle state (a dead fighter stays where its death put it).

#include "engine/core/Math.h"
#include "fighters/HitData.h"
#include "fighters/states/FighterState.h"

class CharacterHitReactionState : public FighterState {
public:
    using FighterState::FighterState;

    void CheckNextState() override;

    HitData hitData;  // set by hit resolution before entering or reloading

protected:
    engine::Vector2 hitDirection;
    float _runStateTime = 0;
    engine::Vector2 _hitSpeed;
};
