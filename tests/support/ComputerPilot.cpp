/*
 * Turns the task choice of AIDecision into the keys one fighter holds, with one call of Step per
 * frame. One free frame picks a task and later ones carry it out: Close walks into melee range and
 * attacks, Charge holds its key up to a limit, and the special moves take a single press. The
 * task, the pause and the charge count live on between calls, so a pilot should serve one fighter.
 */
#include "support/ComputerPilot.h"

#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/ai/AIDecision.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"

namespace testsupport {

ComputerPilot::Keys ComputerPilot::Step(BaseCharacter* me, BaseCharacter* foe, const ConfigAIRecord& level) {
    if (!me || !foe || me->isDead() || foe->isDead()) return {};
    BasicState* s = me->currentState;
    // Any other state restarts the pause but keeps the task, so a walk broken off by a hit resumes
    // after 12 free frames.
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
    // The key is held for at most 120 frames while KI is below its maximum.
    keys.charge = ++chargeFrames_ <= kLongestCharge && !me->IsMaxKi();
    if (!keys.charge) {
        chargeFrames_ = 0;
        task_ = TaskIndex::None;
    }
    return keys;
}

}  // namespace testsupport
