#pragma once
// One step of a chain of relative moves: wait, then move from where the previous step ended by an offset.

#include "engine/core/Math.h"

struct SequenceMoveData {
    float DelayTime = 0;         // seconds before the step
    engine::Vector3 MoveOffset;  // added to the previous step's end point
    float MoveTime = 1;          // seconds the step takes
};
