/*
 * Flies a projectile along a line fixed at the start, until it reaches the ground, a fighter or a
 * beam. Each frame moves first and tests contacts only if the move did not already explode it.
 * Ground and fighter both end in Explode, which leaves the HitSkill child behind; a beam ends the
 * flight without that child.
 */
#include "skills/StarDustSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

void StarDustSkill::Awake() { hitCollider = GetComponent<engine::Collider2D>(); }

void StarDustSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    isOneHit = true;
    // hitNormal is what a struck fighter takes; hitData only supplies the effect shown against a
    // beam.
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    moveDirection = AimAt(OpponentPosition(targetOffset), !DirectionOPP);
}

void StarDustSkill::ForceEndSKill() {
    // Stops movement and contact tests, but the object stays until currentTime reaches
    // DestroyTime.
    isEndSkill = true;
    ReportEnd();
}

void StarDustSkill::Update() {
    if (!IsStarted()) return;
    currentTime += engine::Time::deltaTime();
    if (!isEndSkill && Move()) TestContacts();
    // The move or a contact may already have destroyed the object this frame, hence the alive
    // check.
    if (currentTime >= DestroyTime && engine::IsAlive(this)) engine::Destroy(gameObject());
}

bool StarDustSkill::Move() {
    transform()->Translate(moveDirection * (moveSpeed * engine::Time::deltaTime()));
    engine::Collider2D* area = hitCollider.get();
    if (!area) return true;
    // The collider's lower edge counts, not its centre.
    if (area->bounds().min().y <= kGroundHeight) {
        Explode(nullptr, transform()->position());
        return false;
    }
    // The flag schedules the delayed removal once; until then the projectile keeps flying and can
    // still hit.
    if (!leftView_ && HasLeftView(*area)) {
        leftView_ = true;
        engine::Destroy(gameObject(), kOffViewLife);
    }
    return true;
}

void StarDustSkill::TestContacts() {
    engine::Collider2D* area = hitCollider.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        switch (contact.kind) {
            case ContactKind::Self: break;
            case ContactKind::KiBlast:
                // A ki blast is removed without using up isOneHit, so the flight goes on.
                if (contact.skill) contact.skill->GetDestroy();
                break;
            case ContactKind::Beam:
                ReportEnd();
                if (hitData) SpawnHitFx(*hitData, contact.Point());
                engine::Destroy(gameObject());
                return;
            default:
                if (!isOneHit) break;
                isOneHit = false;
                if (contact.kind == ContactKind::Fighter) {
                    Explode(contact.victim, contact.Point());
                    return;
                }
        }
    }
}

void StarDustSkill::Explode(BaseCharacter* victim, engine::Vector3 point) {
    // The ground passes no victim, so this is skipped and only the child appears.
    if (victim && hitNormal) {
        victim->OnGetHit(*hitNormal, point);
        SpawnHitFx(*hitNormal, point);
    }
    StartChild(HitSkill, transform()->position(), Right());
    isEndSkill = true;
    engine::Destroy(gameObject());
}
