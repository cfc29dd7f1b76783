/*
 * Awake stores the resting position and Update offsets the layer from it each frame, so no drift
 * builds up.
 */
#include "battle/MovingForgeGround.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void MovingForgeGround::Awake() { origin_ = transform()->position(); }

void MovingForgeGround::Update() {
    if (!camera_) {
        if (engine::Camera* main = engine::Camera::main()) camera_ = main->transform();
        // The frame that finds the camera moves nothing; following starts on the next.
        return;
    }
    transform()->SetPosition(origin_ + engine::Vector3::Scale(camera_->position() - CenterPos, MovingPercent));
}
