#include "fighters/NpcControl.h"

#include "engine/core/GameObject.h"
#include "fighters/Controller.h"
#include "fighters/ai/AIControl.h"
#include "fighters/ai/NPCStates.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterDeadState.h"
#include "fighters/states/CharacterWinState.h"
#include "fighters/states/NullState.h"

#include <cstddef>

void NpcControl::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                             std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    // The brain first: the states built by the base keep it.
    AIControl* brain = GetComponent<AIControl>();
    if (!brain) brain = gameObject()->AddComponent<AIControl>();
    aiControl = brain;
    brain->InitData();
    BaseCharacter::InitFighter(id, std::move(ourInfo), std::move(enemyInfo), std::move(levels));
    inputCtr = std::make_unique<Controller>();
}

void NpcControl::MakeFSM() {
    nullState = Own(std::make_unique<NullState>(this));
    idleState = Own(std::make_unique<NPCIdleState>(this));
    moveState = Own(std::make_unique<NPCMoveState>(this));
    atkComboState = {};
    for (int i = 0; i < 4; ++i) atkComboState[static_cast<std::size_t>(i)] = Own(std::make_unique<NPCAtkComboState>(this, i));
    teleportState = Own(std::make_unique<NPCTeleportState>(this));
    blockState = Own(std::make_unique<NPCBlockState>(this));
    counterState = Own(std::make_unique<NPCCounterState>(this));
    chargeEnergyState = Own(std::make_unique<NPCChargeEnergyState>(this));
    normalSkillState = Own(std::make_unique<NPCNormalSkillState>(this));
    ultimateSkillState = Own(std::make_unique<NPCUltimateSkillState>(this));
    superSkillState = Own(std::make_unique<NPCSuperSkillState>(this));
    hitNormalState = Own(std::make_unique<NPCHitNormalState>(this));
    hitHardState = Own(std::make_unique<NPCHitHardState>(this));
    deadState = Own(std::make_unique<CharacterDeadState>(this));
    winState = Own(std::make_unique<CharacterWinState>(this));
    jumpOutState = Own(std::make_unique<CharacterAssistJumpOutState>(this));
    jumpInState = Own(std::make_unique<CharacterAssistJumpInState>(this));
    LoadLevelPower();
    currentState = nullState;
}
