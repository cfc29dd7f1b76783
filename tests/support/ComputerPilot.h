#pragma once
// Plays the player's side the way the computer plays its own: the brain's task choice under the computer's
// level, carried out through the desktop keys, with a thumb's pause after each move.

#include "fighters/ai/TaskIndex.h"
#include "game/ConfigAI.h"

namespace engine {
class ScriptedInputSource;
}

class BaseCharacter;

namespace testsupport {

class ComputerPilot {
public:
    // What to hold this frame.
    struct Keys {
        bool left = false;
        bool right = false;
        bool attack = false;
        bool ki = false;
        bool charge = false;
        bool ultimate = false;
    };

    // Before each frame of the fight; nothing held while either fighter is missing.
    Keys Step(BaseCharacter* me, BaseCharacter* foe, const ConfigAIRecord& level);

    // One frame of the running battle's player side through the desktop keys: presses and releases only the keys
    // that changed, and lets go of all of them while no fight runs.
    void Drive(engine::ScriptedInputSource& input);
    void Release(engine::ScriptedInputSource& input) { Hold(input, {}); }

private:
    static constexpr int kReactionFrames = 12;  // 0.2 s
    static constexpr int kLongestCharge = 120;

    Keys Close(BaseCharacter* me, BaseCharacter* foe, float distance, const ConfigAIRecord& level);
    Keys Charge(BaseCharacter* me);
    void Hold(engine::ScriptedInputSource& input, const Keys& keys);

    TaskIndex task_ = TaskIndex::None;
    int chargeFrames_ = 0;
    int readyIn_ = 0;
    Keys held_;
};

}  // namespace testsupport
