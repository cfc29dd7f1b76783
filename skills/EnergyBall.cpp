/*
 * Flies a ball along a direction fixed at its start, moving it first each frame and testing
 * contacts second, so hits land where the ball now is. Fighters it overlaps go through the hit
 * ledger: spaced normal hits up to the limit, then the big hit, which sets isEndSkill. From then
 * on the ball still moves but tests nothing, until Move finds the owner hit or the ball out of
 * view. The speed picked by the contact test takes effect in the next frame's move.
 */
#include "skills/EnergyBall.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

void EnergyBall::Awake() {
    hitCollider = GetComponent<engine::Collider2D>();
}

void EnergyBall::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (PlaybackSpeed != 1) SetParticleSpeed(PlaybackSpeed);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    moveDirection = AimAt(OpponentPosition(targetOffset), !DirectionOPP);
    lastHitCharacter.Reset();
    currentSpeed = moveSpeed;
}

void EnergyBall::UpdateBall() {
    if (IsStarted()) {
        if (Move() && !isEndSkill) TestContacts();
    } else if (owner() && !OwnerIn(StateID::UltimateSkillStateID)) {
        Vanish();
    }
}

void EnergyBall::ForceEndSKill() {
    isEndSkill = true;
    if (OwnerIn(StateID::UltimateSkillStateID)) ReportEnd();
}

void EnergyBall::Vanish() {
    engine::Destroy(gameObject());
    // Skipped when the big hit has already ended the move, so leaving the view later does not
    // report the end a second time.
    if (!isEndSkill) ForceEndSKill();
}

bool EnergyBall::Move() {
    transform()->SetPosition(transform()->position() + moveDirection * (currentSpeed * engine::Time::deltaTime()));
    engine::Collider2D* area = hitCollider.get();
    bool ownerHit = OwnerIn(StateID::HitNormalStateID) || OwnerIn(StateID::HitHardStateID);
    if (!ownerHit && !(area && HasLeftView(*area))) return true;
    Vanish();
    return false;
}

void EnergyBall::TestContacts() {
    engine::Collider2D* area = hitCollider.get();
    if (!area) return;
    // One speed a frame: slow while any fighter it overlaps still has normal hits due.
    bool grinding = false;
    bool any = false;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind == ContactKind::Self) continue;
        any = true;
        if (contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
        } else if (contact.kind == ContactKind::Beam) {
            ReportEnd();
            break;
        } else if (contact.kind == ContactKind::Fighter) {
            // Grind stands on the left so that it runs for each fighter; the other way round, a
            // true `grinding` would skip it.
            grinding = Grind(contact) || grinding;
            lastHitCharacter = contact.victim;
        } else {
            lastHitCharacter.Reset();
        }
    }
    if (!any) lastHitCharacter.Reset();
    // With moveSpeed 12 and a divisor of 6 the ball grinds at 2. A divisor of zero or less counts
    // as 1.
    currentSpeed = grinding ? moveSpeed / static_cast<float>(SpeedDivWhenHit > 0 ? SpeedDivWhenHit : 1) : moveSpeed;
}

bool EnergyBall::Grind(const Contact& contact) {
    // True also in frames where the interval has not passed yet, which keeps the ball slow between
    // two hits.
    if (ledger_.Of(contact.victim).count < MaxNormalHit) {
        if (ledger_.TryHit(contact.victim, engine::Time::time(), IntervalHit) && hitNormal)
            DeliverHit(contact.victim, *hitNormal, contact.Point(), amplitudeNormalHit, durationNormalHit);
        return true;
    }
    if (hitData) DeliverHit(contact.victim, *hitData, contact.Point(), amplitudeBigHit, durationBigHit);
    ForceEndSKill();
    return false;
}
