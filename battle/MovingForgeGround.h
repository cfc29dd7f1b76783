#pragma once
// A foreground layer that follows the camera by a fraction per axis, so it seems nearer than the fight.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class MovingForgeGround : public engine::Behaviour {
public:
    engine::Vector3 MovingPercent{};
    engine::Vector3 CenterPos{};

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> camera_;
    engine::Vector3 origin_{};
};
