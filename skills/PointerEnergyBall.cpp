/*
 * Hides the pointer each time the ball is enabled, then lets the base step run before comparing
 * currentSpeed with moveSpeed, so showing and hiding follow the speed that step leaves.
 */
#include "skills/PointerEnergyBall.h"

#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

#include <cmath>
#include <numbers>

void PointerEnergyBall::OnEnable() {
    EnergyBall::OnEnable();
    if (engine::GameObject* pointer = HitEffect.get()) pointer->SetActive(false);
}

void PointerEnergyBall::UpdateBall() {
    EnergyBall::UpdateBall();
    engine::GameObject* pointer = HitEffect.get();
    if (!pointer) return;
    BaseCharacter* grinding = lastHitCharacter.get();
    if (grinding && !pointer->activeSelf() && currentSpeed != moveSpeed) {
        // Pointed once as it shows; it keeps that direction while it stays.
        engine::Vector3 to = grinding->transform()->position() + targetOffset - transform()->position();
        // atan2 gives radians while the rotation is passed in degrees: an offset of (1, 1) becomes
        // 45.
        pointer->transform()->SetRotation(std::atan2(to.y, to.x) * 180.0f / std::numbers::pi_v<float>);
        pointer->SetActive(true);
    } else if (currentSpeed == moveSpeed) {
        pointer->SetActive(false);
    }
}
