#pragma once
// One step of a special move's animation timeline: wait, play one of the owner's animations once, wait.

#include <string>

struct SequenceAnimData {
    float DelayTime = 0;  // seconds before the step
    std::string AnimName;  // the owner's animation, played once
    float PlayTime = 1;    // seconds after it started
};
