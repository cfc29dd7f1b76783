/*
 * Casts a ray over the coming step before moving, so a fast blast doesn't jump past a target
 * between frames. The first contact other than Self ends it, and it moves only when there was
 * none.
 */
#include "skills/KiBlast.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

void KiBlast::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::NORMAL_MOVE);
    // Removes a blast that meets nothing.
    engine::Destroy(gameObject(), lifeTime);
}

void KiBlast::Update() {
    if (!IsStarted()) return;
    engine::Vector2 right = Right();
    // At speed 500 and a frame of 0.02 s, both the ray and the step are 10 units long.
    float length = moveSpeed * engine::Time::deltaTime();
    engine::Vector3 position = transform()->position();
    for (const Contact& contact : RayContacts(engine::Vector2(position), right, length)) {
        if (contact.kind == ContactKind::Self) continue;
        if (contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
        } else if (hitData) {
            // Whatever else it meets shows the hit; only a fighter is hurt, where the blast is.
            if (contact.kind == ContactKind::Fighter) contact.victim->OnGetHit(*hitData, position);
            SpawnHitFx(*hitData, contact.Point());
        }
        Despawn();
        return;
    }
    transform()->Translate(engine::Vector3{right.x, right.y, 0} * length);
}
