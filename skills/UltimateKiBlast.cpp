/*
 * Moves a shot along its own right axis and tests its collider each frame until something other
 * than a Self contact ends it. StartSkill looks up both hit records, and useHitHard picks between
 * them on contact.
 */
#include "skills/UltimateKiBlast.h"

#include "battle/BattleCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

void UltimateKiBlast::Awake() { collider2D = GetComponent<engine::Collider2D>(); }

void UltimateKiBlast::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    hitHard = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    // Armed at the start, so a shot that meets nothing is still removed after lifeTime seconds.
    engine::Destroy(gameObject(), lifeTime);
}

void UltimateKiBlast::Update() {
    if (!IsStarted()) return;
    engine::Vector2 step = Right() * (moveSpeed * engine::Time::deltaTime());
    // The test runs before the step and may despawn the shot, hence the alive check before moving
    // it.
    TestContacts();
    if (engine::IsAlive(this)) transform()->Translate({step.x, step.y, 0});
}

void UltimateKiBlast::TestContacts() {
    engine::Collider2D* area = collider2D.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind == ContactKind::Self) continue;
        const HitData* hit = useHitHard ? hitHard : hitNormal;
        // With isKiBlast false, a blast contact goes to the second branch: a hit effect, no
        // damage, and the shot still ends.
        if (isKiBlast && contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
        } else if (hit) {
            if (contact.kind == ContactKind::Fighter) {
                contact.victim->OnGetHit(*hit, transform()->position());
                if (useHitHard) BattleCamera::Shake(amplitudeBigHit, durationBigHit);
                else BattleCamera::Shake(amplitudeNormalHit, durationNormalHit);
            }
            SpawnHitFx(*hit, contact.Point());
        }
        Despawn();
        return;
    }
}
