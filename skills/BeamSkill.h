#pragma once
// What both beams share: three pieces (a fixed head, a stretched middle and a moving tip), a growth speed
// that the owner's taps raise and the rival beam's push lowers, and the look ahead for a fighter.
//
// Units: speeds and distances (moveSpeed, currentDistance, pushes) are world units; inspector sizes of the
// template (height, collider margins, piece widths) are the template's local units and scale with the copy.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "skills/BaseSkill.h"

class BeamSkill : public BaseSkill {
public:
    static constexpr float kHitInterval = 0.15f;  // game seconds between two normal hits
    static constexpr float kLookAhead = 2000;      // world units in which a fighter must stand

    float height = 1;
    float moveSpeed = 1;
    engine::Ref<engine::Transform> startPoint, midPoint, endPoint;

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    bool CanHitOppenent() override;

    float CurrentSpeed() const { return currentSpeed; }
    float CurrentDistance() const { return currentDistance; }
    float MoveDirection() const { return moveDirection; }
    bool IsEndSkill() const { return isEndSkill; }

protected:
    // The hit definitions and the speeds of a fresh start.
    void BeginBeam(BaseCharacter* owner);
    // Grows by the own speed less the rival's push, which it then forgets.
    void Grow();
    // The tip at the distance ahead of the head.
    void PlaceTip() const;
    // The height in world units.
    float WorldHeight() const;
    float LocalScaleX() const;
    // Unit right axis of the head from its angle alone (a mirrored scale does not turn it).
    engine::Vector2 HeadRight() const;

    float currentSpeed = 0;
    float oppSpeed = 0;
    float currentDistance = 0;
    float moveDirection = 1;
    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;
    bool isEndSkill = false;
};
