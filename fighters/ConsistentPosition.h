#pragma once
// Pins chosen axes of its object to fixed values every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ConsistentPosition : public engine::Behaviour {
public:
    bool XConsistent = false;
    bool YConsistent = false;
    bool ZConsistent = false;
    engine::Vector3 Position;

    void LateUpdate() override;
};
