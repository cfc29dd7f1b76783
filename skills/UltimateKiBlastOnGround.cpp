/*
 * Flies a blast in a straight line to a point fixed at the start, then swaps it for its child
 * skill; StartSkill sets the path, Update counts it down and Land ends it.
 */
#include "skills/UltimateKiBlastOnGround.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UltimateKiBlastOnGround::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    engine::Vector3 opponent = OpponentPosition();
    target = {opponent.x + engine::Random::Range(-randomRange, randomRange), engine::Random::Range(0.0f, 1.0f),
                           opponent.z};
    moveDirection = AimAt(target);
    engine::Vector3 delta = target - transform()->position();
    // Depth is left out, so the countdown covers the distance in the x-y plane.
    delta.z = 0;
    distanceLeft_ = delta.Magnitude();
    flightTime_ = 0;
    FaceAlong(engine::Vector2(moveDirection));
}

void UltimateKiBlastOnGround::Update() {
    if (!IsStarted()) return;
    float step = moveSpeed * engine::Time::deltaTime();
    transform()->Translate(moveDirection * step);
    // With 25 left and steps of 10 this runs 15, 5, -5; the overshoot is undone by the snap to the
    // target.
    distanceLeft_ -= step;
    flightTime_ += engine::Time::deltaTime();
    // A shallow dive may never reach the ground line: it lands where it aimed.
    if (distanceLeft_ <= 0) transform()->SetPosition({target.x, target.y, transform()->position().z});
    if (transform()->position().y <= 0 || distanceLeft_ <= 0 || flightTime_ >= kLife) Land();
}

void UltimateKiBlastOnGround::Land() {
    engine::Vector3 at = transform()->position();
    StartChild(HitPrefab, {at.x, 0, at.z}, Right());
    engine::Destroy(gameObject());
    // Stops a further Update from landing twice.
    isStarted_ = false;
}
