#pragma once
// Moves its object at a constant velocity in game time.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class AutoMoveFX : public engine::Behaviour {
public:
    engine::Vector3 moveDirection;
    float speed = 0;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> trans_;
};
