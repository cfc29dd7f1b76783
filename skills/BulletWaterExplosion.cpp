/*
 * Polls its collider for a fighter and delivers one hit, chosen by isBigHit. The static
 * CriticalHitSkillControl::IsOnHit is both checked and set here, so one blast's hit silences the
 * others until that flag is cleared.
 */
#include "skills/BulletWaterExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "skills/CriticalHitSkillControl.h"

void BulletWaterExplosion::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    collider2D = GetComponent<engine::Collider2D>();
    hitHard = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
}

void BulletWaterExplosion::Update() {
    engine::Collider2D* area = collider2D.get();
    if (!IsStarted() || !isOneHit || CriticalHitSkillControl::IsOnHit || !area) return;
    for (const Contact& contact : ContactsOf(*area, OwnerBodyAngle())) {
        // isOneHit is tested again because the loop goes on after a hit, and a second fighter
        // contact in the same frame must not be struck.
        if (contact.kind != ContactKind::Fighter || !isOneHit) continue;
        const HitData* hit = isBigHit ? hitHard : hitNormal;
        engine::Vector3 point = contact.Point();
        if (hit) DeliverHit(contact.victim, *hit, point, isBigHit ? 5.0f : 3.0f, isBigHit ? 0.5f : 0.3f);
        CriticalHitSkillControl::IsOnHit = true;
        isOneHit = false;
    }
}
