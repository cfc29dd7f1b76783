/*
 * Widens a circular contact test around the skill and hits the fighters inside it by way of the
 * ledger. Each update advances the time, scales the look and then tests, with Radius() shared by
 * the look and the test so that they match. Once a big hit has landed, later frames skip the test,
 * but the growth and the end report go on.
 */
#include "skills/KillSelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

void KillSelf::Awake() { hitCollider = GetComponent<engine::CircleCollider2D>(); }

void KillSelf::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    colliderTime = 0;
}

float KillSelf::Radius() const {
    engine::CircleCollider2D* circle = hitCollider.get();
    float from = circle ? circle->radius() : 0;
    // colliderTime is a fraction of targetTime, not seconds, and is capped here: growing from 2 to
    // 20, the radius is 11 at 0.5 and stays 20 from 1 on.
    return from + (targetRadius - from) * std::min(colliderTime, 1.0f);
}

void KillSelf::Update() {
    if (!IsStarted()) return;
    colliderTime += engine::Time::deltaTime() / targetTime;
    GrowLook();
    if (!isEndSkill) TestContacts();
    if (colliderTime > 1) ReportEnd();
}

void KillSelf::TestContacts() {
    engine::CircleCollider2D* circle = hitCollider.get();
    engine::Vector2 centre = circle ? engine::Vector2(circle->bounds().center) : engine::Vector2(transform()->position());
    float now = engine::Time::time();
    for (const Contact& contact : CircleContacts(centre, Radius(), {1, 0}, 1)) {
        if (contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
        } else if (contact.kind == ContactKind::Beam) {
            ReportEnd();
            return;
        } else if (contact.kind == ContactKind::Fighter) {
            if (ledger_.Of(contact.victim).count < kNormalHits) {
                if (ledger_.TryHit(contact.victim, now, kHitInterval) && hitNormal)
                    DeliverHit(contact.victim, *hitNormal, contact.Point(), 1, 0.3f);
            } else {
                if (hitData) DeliverHit(contact.victim, *hitData, contact.Point(), 1.5f, 0.5f);
                // The loop still finishes, so other fighters in this frame's contacts get their
                // hit too.
                isEndSkill = true;
            }
        }
    }
}

void KillSelf::GrowLook() {
    engine::Transform* look = ringLook_.get();
    float scale = transform()->localScale().x * ringLookRadius_;
    if (!look || scale <= 0) return;
    // A radius of 12 with skill scale 2 and look radius 3 gives 12 / 6 = 2.
    float s = Radius() / scale;
    look->SetLocalScale({s, s, 1});
}
