#pragma once
// The computer fighter's variants of the fighter states: everything as the player's, but the next-state
// checks ask the fighter's brain instead of reading touch input.

#include "engine/core/Math.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterDashState.h"
#include "fighters/states/CharacterHitHardState.h"
#include "fighters/states/CharacterHitNormalState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterTeleportState.h"
#include "fighters/states/CharacterUltimateSkillState.h"

class AIControl;

// The brain of a computer fighter; null for any other fighter.
AIControl* BrainOf(BaseCharacter* fighter);

// A state of `Base` that keeps its fighter's brain.
template <typename Base>
class WithBrain : public Base {
public:
    template <typename... Args>
    explicit WithBrain(BaseCharacter* parent, Args... args) : Base(parent, args...), aiControl(BrainOf(parent)) {}

protected:
    AIControl* aiControl;
};

class NPCIdleState : public WithBrain<CharacterIdleState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
};

class NPCMoveState : public WithBrain<CharacterMoveState> {
public:
    static constexpr int kJumpBelow = 5;  // in 100, per frame

    using WithBrain::WithBrain;
    void ExcuseState() override;
    void CheckNextState() override;

    engine::Vector2 moveDirection;
};

class NPCAtkComboState : public WithBrain<CharacterAtkComboState> {
public:
    using WithBrain::WithBrain;
    void EnterState() override;
    void CheckNextState() override;

    bool isAiThinking = false;
};

class NPCChargeEnergyState : public WithBrain<CharacterChargeEnergyState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
};

class NPCCounterState : public WithBrain<CharacterCounterState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
};

class NPCNormalSkillState : public WithBrain<CharacterNormalSkillState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
    // The throw again with the other hand.
    void ResetSkill();

private:
    bool leftHand_ = false;
};

class NPCSuperSkillState : public WithBrain<CharacterSuperSkillState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;

protected:
    void EndState() override;
};

class NPCUltimateSkillState : public WithBrain<CharacterUltimateSkillState> {
public:
    using WithBrain::WithBrain;
    void ExitState() override;
};

class NPCHitNormalState : public WithBrain<CharacterHitNormalState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
};

class NPCHitHardState : public WithBrain<CharacterHitHardState> {
public:
    using WithBrain::WithBrain;
    void CheckNextState() override;
};

// Built with the others; nothing leads into them.
class NPCBlockState : public WithBrain<CharacterBlockState> {
public:
    using WithBrain::WithBrain;
};

class NPCTeleportState : public WithBrain<CharacterTeleportState> {
public:
    using WithBrain::WithBrain;
};

class NPCDashState : public WithBrain<CharacterDashState> {
public:
    using WithBrain::WithBrain;
};
