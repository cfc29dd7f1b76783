/*
 * Counts time from the start of the skill, tests one circle for contacts and then waits to be
 * destroyed. StartSkill resets the clock and fetches the hit that TestHit later delivers, and
 * Update stays idle until the skill has started.
 */
#include "skills/ExplosionSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ExplosionSkill::Awake() {
    collider2D = GetComponent<engine::CircleCollider2D>();
}

void ExplosionSkill::StartSkill(BaseCharacter* owner) {
    currentTime = 0;
    BaseSkill::StartSkill(owner);
    if (PlayBackTime != 1) SetParticleSpeed(PlayBackTime);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
}

// A collider of world radius 3 has bounds 6 wide, so the test reaches 6; without a collider it is
// 0.
float ExplosionSkill::TestRadius() const {
    engine::CircleCollider2D* circle = collider2D.get();
    return circle ? circle->bounds().size.x : 0;
}

void ExplosionSkill::Update() {
    if (!IsStarted()) return;
    currentTime += engine::Time::deltaTime();
    if (checkHit && currentTime >= checkHitTime) {
        checkHit = false;
        TestHit();
    } else if (currentTime >= DestroyTime) {
        engine::Destroy(gameObject());
    }
}

void ExplosionSkill::TestHit() {
    engine::Vector2 centre(transform()->position());
    for (const Contact& contact : CircleContacts(centre, TestRadius(), {1, 0}, 1)) {
        switch (contact.kind) {
            case ContactKind::KiBlast:
                if (contact.skill) contact.skill->GetDestroy();
                break;
            // A beam ends the test, so fighters later in the contact list go unhurt.
            case ContactKind::Beam: ReportEnd(); return;
            case ContactKind::Fighter:
                if (hitData) DeliverHit(contact.victim, *hitData, contact.Point(), 1.5f, 0.5f);
                break;
            default: break;
        }
    }
}
