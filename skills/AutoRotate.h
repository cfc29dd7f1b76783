#pragma once
// Turns its object about the view axis in real time, so it keeps turning through pause and slow motion.

#include "engine/core/Behaviour.h"

class AutoRotate : public engine::Behaviour {
public:
    float Speed = 1;   // degrees per second
    int Direction = -1;  // -1 clockwise, 1 counter-clockwise

    void Update() override;
};
