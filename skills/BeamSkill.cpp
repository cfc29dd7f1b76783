/*
 * Stretches a beam by moving its tip away from a fixed head and looks for a fighter in front of
 * it. BeginBeam sets the speeds, after which each Grow adds the net speed to the distance and
 * PlaceTip turns that distance into a position.
 */
#include "skills/BeamSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "fighters/HitboxArea.h"

#include <cmath>
#include <numbers>

bool BeamSkill::CanHitOppenent() {
    engine::Transform* head = startPoint.get();
    if (!head) return false;
    // The centre lies half the look-ahead from the head, 1000 of 2000 units, so the box begins at
    // the head and reaches only forward.
    engine::Vector2 centre = engine::Vector2(head->position()) + HeadRight() * (moveDirection * kLookAhead / 2);
    for (const engine::RaycastHit2D& hit : OverlapBox(centre, {kLookAhead, WorldHeight()}, head->rotation())) {
        engine::GameObject* other = hit.collider->gameObject();
        if (other == gameObject() || other->CompareTag(kKiBlastTag) || other->CompareTag(kKiBeamTag)) continue;
        if (other->GetComponent<HitboxArea>()) return true;
    }
    return false;
}

void BeamSkill::BeginBeam(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    isEndSkill = false;
    currentSpeed = moveSpeed;
    oppSpeed = 0;
}

void BeamSkill::Grow() {
    // A push above the own speed shrinks the beam: speed 300 against 500 over 0.02 s takes 4 units
    // off.
    currentDistance += (currentSpeed - oppSpeed) * engine::Time::deltaTime();
    PlaceTip();
    // A push counts for one Grow only, so the rival must send it again before the next.
    oppSpeed = 0;
}

void BeamSkill::PlaceTip() const {
    engine::Transform* head = startPoint.get();
    engine::Transform* tip = endPoint.get();
    if (!head || !tip) return;
    tip->SetPosition(head->position() + engine::Vector3(HeadRight() * (moveDirection * currentDistance)));
}

float BeamSkill::WorldHeight() const { return height * std::abs(transform()->lossyScale().y); }

float BeamSkill::LocalScaleX() const {
    float sx = std::abs(transform()->lossyScale().x);
    return sx > 0 ? sx : 1;
}

engine::Vector2 BeamSkill::HeadRight() const {
    engine::Transform* head = startPoint.get();
    float degrees = head ? head->rotation() : transform()->rotation();
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}
