/*
 * Picks a task with the same rules as the computer's brain, then carries it out by stick and
 * buttons, one Step per frame. A task is kept over several frames until its button is tapped or
 * its charging ends, and only then is a new one chosen.
 */
#pragma once
// Steers the player's fighter through its touch controls by the brain's own task choice, for soak runs.

#include "AIFloor.h"
#include "fighters/ai/AIDecision.h"

#include <string_view>

namespace aitest {

class TouchPad {
    using T = TaskIndex;

public:
    // The level is copied, but the floor is held by reference and has to outlive the pad.
    TouchPad(testsupport::FighterFloor& floor, ConfigAIRecord level) : floor_(floor), level_(level) {}

    // Before each frame.
    void Step() {
        BaseCharacter* me = floor_.player;
        BasicState* s = me->currentState;
        if (s != me->idleState && s != me->moveState && s != me->chargeEnergyState) {
            // Set again on every busy frame, so the pause starts counting only when the fighter is
            // free.
            readyIn_ = kReactionFrames;
            return;
        }
        // A thumb needs a moment after each move; without it the pad would lock the computer in hit stun.
        if (readyIn_ > 0) {
            --readyIn_;
            return;
        }
        if (task_ == T::None) {
            // Choosing takes up this frame; if the choice is None, the next free frame chooses
            // again.
            task_ = AIDecision::ChooseNewTask(level_, Situation());
            return;
        }
        switch (task_) {
        case T::WantToAtk:
        case T::WantToStrongAtk:
        // The three melee tasks all come down to walking into range and tapping the same button.
        case T::WantToCounter: Close(); break;
        case T::WantToTransform:
        case T::WantToChargeEnergy: Charge(); break;
        case T::WantToNormalMove: Done("KI"); break;
        case T::WantToUltimateMove: Done("ULTIMATE"); break;
        case T::None: break;
        }
    }

private:
    static constexpr int kReactionFrames = 12;  // 0.2 s

    float Distance() const {
        return engine::Vector3::Distance(floor_.player->transform()->position(), floor_.npc->transform()->position());
    }

    AISituation Situation() const {
        BaseCharacter* me = floor_.player;
        return {Distance(), me->KI(), me->IsMaxKi(), me->isMaxPowerLevel(), floor_.npc->isMaxPowerLevel()};
    }

    void Close() {
        if (Distance() > level_.melee_range) {
            // The task is kept, so the distance is measured again next frame and the stick follows
            // the opponent.
            floor_.Stick(floor_.player->GetOpDirection());
            return;
        }
        floor_.ReleaseStick();
        Done("ATK");
    }

    void Charge() {
        // Holds the button on the first call only. It is let go when KI is full or on the 121st
        // call, about two seconds, so a charge that does not fill cannot hold up the pad.
        if (chargeFrames_++ == 0) floor_.Hold("CHARGE");
        if (floor_.player->IsMaxKi() || chargeFrames_ > 120) {
            floor_.Release("CHARGE");
            chargeFrames_ = 0;
            task_ = T::None;
        }
    }

    void Done(std::string_view button) {
        floor_.Tap(button);
        task_ = T::None;
    }

    testsupport::FighterFloor& floor_;
    ConfigAIRecord level_;
    T task_ = T::None;
    int chargeFrames_ = 0;
    int readyIn_ = 0;
};

}  // namespace aitest
