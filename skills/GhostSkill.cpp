/*
 * Flies along a direction fixed at the start, testing contacts after each move. A fighter, a beam
 * or leaving the view leads to End, which destroys the object and reports the end unless
 * isEndSkill shows that was already done.
 */
#include "skills/GhostSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GhostSkill::Awake() { hitCollider = GetComponent<engine::Collider2D>(); }

void GhostSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    moveDirection = AimAt(OpponentPosition(targetOffset));
    currentSpeed = moveSpeed;
}

// Reports without destroying: the mass flies on with its contact tests off until it leaves the
// view.
void GhostSkill::ForceEndSKill() {
    isEndSkill = true;
    ReportEnd();
}

void GhostSkill::End() {
    engine::Destroy(gameObject());
    // End can run several times in one frame, once per fighter hit; the flag keeps it from
    // reporting again.
    if (!isEndSkill) ForceEndSKill();
}

void GhostSkill::Update() {
    if (!IsStarted()) return;
    transform()->SetPosition(transform()->position() + moveDirection * (currentSpeed * engine::Time::deltaTime()));
    engine::Collider2D* area = hitCollider.get();
    if (area && HasLeftView(*area)) {
        End();
        return;
    }
    if (!isEndSkill) TestContacts();
}

void GhostSkill::TestContacts() {
    engine::Collider2D* area = hitCollider.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind == ContactKind::KiBlast) {
            // Blasts are removed without stopping the mass.
            if (contact.skill) contact.skill->GetDestroy();
        } else if (contact.kind == ContactKind::Beam) {
            if (hitData) SpawnHitFx(*hitData, contact.Point());
            End();
            return;
        } else if (contact.kind == ContactKind::Fighter) {
            // Every fighter reached in this frame takes the hit.
            if (hitData) DeliverHit(contact.victim, *hitData, contact.Point(), 1.5f, 0.5f);
            End();
        }
    }
}
