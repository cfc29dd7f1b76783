#pragma once
// A layer that crosses the map from the mirror of its target's x to the target's x and jumps back.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class MovingCloud : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> TargetPoint;
    float MovingTime = 10;  // seconds per crossing

    float phase() const { return mCurrentTime; }
    engine::Vector3 startPosition() const { return start_; }
    engine::Vector3 targetPosition() const { return target_; }

    void Start() override;
    void Update() override;

private:
    engine::Vector3 start_{};
    engine::Vector3 target_{};
    float distance_ = 0;
    float mCurrentTime = 0;
};
