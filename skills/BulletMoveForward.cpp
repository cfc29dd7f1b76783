/*
 * Moves the shot along its own right-hand direction each frame and then tests what it touches.
 * Each contact goes either to Grind, which counts spaced hits over many frames, or to SingleHit,
 * which settles the matter at the first touch. Both share isOneHit: once it is false every later
 * contact is skipped, while the shot itself may fly on until its lifetime ends.
 */
#include "skills/BulletMoveForward.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

namespace {
// A factor on the current speed: the default 100 drops to 12.5.
constexpr float kSlowDown = 0.125f;
}

void BulletMoveForward::Awake() { collider2D = GetComponent<engine::Collider2D>(); }

void BulletMoveForward::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitBig = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(isBrokenHit ? HitDataIndexName::ULTIMATE_MOVE_2 : HitDataIndexName::ULTIMATE_MOVE_1);
    // Only the single hit uses this choice; Grind needs both the normal and the big hit.
    hitData = isBigHit ? hitBig : hitNormal;
    currentMoveBullet = moveSpeed;
    engine::Destroy(gameObject(), kLife);
}

void BulletMoveForward::Update() {
    if (!IsStarted() || !isMove) return;
    if (isScale) Grow();
    engine::Vector2 step = Right() * (engine::Time::deltaTime() * currentMoveBullet);
    transform()->Translate({step.x, step.y, 0});
    TestContacts();
}

void BulletMoveForward::Grow() {
    engine::Vector3 scale = transform()->localScale();
    // Growth ends for good in the first frame that finds the limit reached. The limit is tested
    // before the step, so the final size can pass it by part of a step: 0.95 plus 0.1 stays at
    // 1.05 with a limit of 1.
    if (!isGrowing_ || scale.x >= maxScale) {
        isGrowing_ = false;
        return;
    }
    float grow = scaleSpeed * engine::Time::deltaTime();
    transform()->SetLocalScale(scale + engine::Vector3{grow, grow, grow});
}

void BulletMoveForward::TestContacts() {
    engine::Collider2D* area = collider2D.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, OwnerBodyAngle())) {
        if (contact.kind == ContactKind::Self || !isOneHit) continue;
        if (isMultiHit) {
            Grind(contact);
        } else {
            SingleHit(contact);
            // A hit that stops the shot also ends the loop, so one frame's remaining contacts are
            // not handled for a shot already on its way out.
            if (!engine::IsAlive(this) || !isMove) return;
        }
    }
}

void BulletMoveForward::Grind(const Contact& contact) {
    if (contact.kind != ContactKind::Fighter) {
        // Touching anything but a fighter restores full speed, and isRunOneTime keeps the shot
        // from being slowed again afterwards.
        if (isBulletSlow) currentMoveBullet = moveSpeed;
        return;
    }
    BaseCharacter* fighter = owner();
    BaseCharacter* victim = fighter ? fighter->Opponent() : nullptr;
    if (hitTime < numHit) {
        if (isBulletSlow && isRunOneTime) {
            isRunOneTime = false;
            currentMoveBullet *= kSlowDown;
        }
        float now = engine::Time::time();
        // With 3 hits and a gap of 0.15, a first touch at 10.0 hits at once, and the next two need
        // more than 0.15 s each since the one before. The fighter contact after the third skips
        // this wait and lands the big hit.
        if (now - lastHitTime > timeToHit) {
            ++hitTime;
            lastHitTime = now;
            if (hitNormal) DeliverHit(victim, *hitNormal, contact.Point(), 3, 0.3f);
        }
        return;
    }
    if (isBulletSlow) currentMoveBullet = moveSpeed;
    if (hitBig) DeliverHit(victim, *hitBig, contact.Point(), 5, 0.5f);
    isOneHit = false;
}

void BulletMoveForward::SingleHit(const Contact& contact) {
    isOneHit = false;  // whatever it touched first takes the hit
    if (contact.kind != ContactKind::Fighter) return;
    float amplitude = isBigHit ? 5 : 3, duration = isBigHit ? 0.5f : 0.3f;
    if (isMoveAcross) {
        BaseCharacter* fighter = owner();
        if (hitData) DeliverHit(fighter ? fighter->Opponent() : nullptr, *hitData, contact.Point(), amplitude, duration);
        return;
    }
    // Cleared before the hit is delivered, so that Update and the contact loop both treat the shot
    // as finished.
    isMove = false;
    if (hitData) DeliverHit(contact.victim, *hitData, contact.Point(), amplitude, duration);
    engine::Destroy(gameObject());
}
