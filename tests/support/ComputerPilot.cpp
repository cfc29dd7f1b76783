/*
 * Turns the computer's own task choice into key presses for the player's fighter, one frame at a
 * time. Drive looks up both fighters and the computer's level, Step decides which keys should be
 * down, and Hold sends only the differences to the input source. A chosen task stays in task_
 * across frames until Close, Charge or a single key press finishes it.
 */
#include "support/ComputerPilot.h"

#include "battle/BattleManager.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/NpcControl.h"
#include "fighters/ai/AIControl.h"
#include "fighters/ai/AIDecision.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"

namespace testsupport {

ComputerPilot::Keys ComputerPilot::Step(BaseCharacter* me, BaseCharacter* foe, const ConfigAIRecord& level) {
    if (!me || !foe || me->isDead() || foe->isDead()) return {};
    BasicState* s = me->currentState;
    // Any other state refills the pause, so the 12 frames count from the return to idle, move or
    // charge. An unfinished task is kept and resumes afterwards.
    if (s != me->idleState && s != me->moveState && s != me->chargeEnergyState) {
        readyIn_ = kReactionFrames;
        return {};
    }
    // Without the pause the pilot would lock the computer in hit stun.
    if (readyIn_ > 0) {
        --readyIn_;
        return {};
    }
    float distance = engine::Vector3::Distance(me->transform()->position(), foe->transform()->position());
    // Choosing costs a frame without keys, so the first key after a full pause comes on the 14th
    // free frame: 12 waiting, 1 choosing, then acting.
    if (task_ == TaskIndex::None) {
        task_ = AIDecision::ChooseNewTask(level, {distance, me->KI(), me->IsMaxKi(), me->isMaxPowerLevel(), foe->isMaxPowerLevel()});
        return {};
    }
    Keys keys;
    switch (task_) {
    case TaskIndex::WantToAtk:
    case TaskIndex::WantToStrongAtk:
    case TaskIndex::WantToCounter: return Close(me, foe, distance, level);
    case TaskIndex::WantToTransform:
    case TaskIndex::WantToChargeEnergy: return Charge(me);
    case TaskIndex::WantToNormalMove: keys.ki = true; break;
    case TaskIndex::WantToUltimateMove: keys.ultimate = true; break;
    case TaskIndex::None: break;
    }
    // Clearing the task makes ki and ultimate one-frame presses: the next call returns no keys
    // whichever way it leaves.
    task_ = TaskIndex::None;
    return keys;
}

ComputerPilot::Keys ComputerPilot::Close(BaseCharacter* me, BaseCharacter* foe, float distance, const ConfigAIRecord& level) {
    Keys keys;
    if (distance > level.melee_range) {
        bool foeRight = foe->transform()->position().x > me->transform()->position().x;
        keys.right = foeRight;
        keys.left = !foeRight;
        return keys;
    }
    keys.attack = true;
    task_ = TaskIndex::None;
    return keys;
}

ComputerPilot::Keys ComputerPilot::Charge(BaseCharacter* me) {
    Keys keys;
    // The count goes up before the test, so the key is down for at most 120 calls; the 121st, or
    // full KI, ends the task and resets the count.
    keys.charge = ++chargeFrames_ <= kLongestCharge && !me->IsMaxKi();
    if (!keys.charge) {
        chargeFrames_ = 0;
        task_ = TaskIndex::None;
    }
    return keys;
}

void ComputerPilot::Drive(engine::ScriptedInputSource& input) {
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::I() : nullptr;
    BaseCharacter* me = battle && battle->PlayerInfo ? battle->PlayerInfo->CurrentCharacter() : nullptr;
    auto* foe = battle && battle->NPCInfo ? dynamic_cast<NpcControl*>(battle->NPCInfo->CurrentCharacter()) : nullptr;
    AIControl* brain = foe ? foe->GetAIControl() : nullptr;
    // Without a brain Step is skipped and the empty keys make Hold let go of everything; the task
    // and counters stay as they were.
    Hold(input, brain ? Step(me, foe, brain->aiParam) : Keys{});
}

void ComputerPilot::Hold(engine::ScriptedInputSource& input, const Keys& keys) {
    auto press = [&input](engine::KeyCode key, bool& held, bool down) {
        if (held == down) return;
        held = down;
        if (down) input.KeyDown(key);
        else input.KeyUp(key);
    };
    press(engine::KeyCode::RightArrow, held_.right, keys.right);
    press(engine::KeyCode::LeftArrow, held_.left, keys.left);
    press(engine::KeyCode::J, held_.attack, keys.attack);
    press(engine::KeyCode::K, held_.ki, keys.ki);
    press(engine::KeyCode::I, held_.charge, keys.charge);
    press(engine::KeyCode::U, held_.ultimate, keys.ultimate);
}

}  // namespace testsupport
