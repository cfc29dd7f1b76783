/*
 * Steers the inherited ball by its own rotation: the direction is read anew each frame, before
 * Move uses it, so turning the object bends its path.
 */
#include "skills/EnergyBallSimple.h"

#include "engine/core/Transform.h"

EnergyBallSimple::EnergyBallSimple() {
    MaxNormalHit = 5;
    SpeedDivWhenHit = 6;
    IntervalHit = 0.15f;
    amplitudeNormalHit = 1;
    durationNormalHit = 0.3f;
    amplitudeBigHit = 1.5f;
    durationBigHit = 0.5f;
}

void EnergyBallSimple::StartSkill(BaseCharacter* owner) {
    // Calls BaseSkill, not EnergyBall, whose StartSkill would also aim at the opponent.
    BaseSkill::StartSkill(owner);
    if (PlaybackSpeed != 1) SetParticleSpeed(PlaybackSpeed);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    currentSpeed = moveSpeed;
}

void EnergyBallSimple::UpdateBall() {
    engine::Vector2 right = transform()->right().Normalized();
    moveDirection = {right.x, right.y, 0};
    if (Move() && !isEndSkill) TestContacts();
}

void EnergyBallSimple::ForceEndSKill() {
    isEndSkill = true;
    ReportEnd();
}
