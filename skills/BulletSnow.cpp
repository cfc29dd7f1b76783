/*
 * Homes a projectile in on the body of its owner's opponent and resolves the first touch.
 * StartSkill fixes the clock and the journey length, which Move turns into a growing fraction of
 * the remaining gap; TestContacts then runs only if Move did not destroy the object. With
 * isPlayAnim the touch deals the hit and hands over to PlayFinish, which removes the object;
 * without it, touch or arrival destroys it.
 */
#include "skills/BulletSnow.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "fighters/BaseCharacter.h"

#include <algorithm>
#include <cmath>

// Shared by all instances; nothing in this class sets it back to false.
bool BulletSnow::IsHitEnemy = false;

void BulletSnow::Awake() { collider2D = GetComponent<engine::Collider2D>(); }

void BulletSnow::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    hitBroken = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_2);
    startTime = engine::Time::time();
    engine::Vector3 delta = BodyCentre() - transform()->position();
    delta.z = 0;
    journeyLength = delta.Magnitude();
}

BaseCharacter* BulletSnow::Victim() const {
    BaseCharacter* fighter = owner();
    return fighter ? fighter->Opponent() : nullptr;
}

// Falls back to OpponentPosition() when there is no opponent or it has no body collider.
engine::Vector3 BulletSnow::BodyCentre() const {
    BaseCharacter* victim = Victim();
    engine::Collider2D* body = victim ? victim->bodyCollider() : nullptr;
    return body ? body->bounds().center : OpponentPosition();
}

void BulletSnow::Update() {
    if (!IsStarted()) return;
    Move();
    if (engine::IsAlive(this)) TestContacts();
}

// The fraction applies to the current position, not the starting one, so the shot closes in faster
// than linearly. With a length of 100 and moveSpeed 50 it is 0.5 after 1 s and reaches the target
// by 2 s, even if the target has moved.
void BulletSnow::Move() {
    engine::Vector3 centre = BodyCentre();
    float d = isRandomPointY ? engine::Random::Range(-valuePointRandom, valuePointRandom) : -valuePointRandom;
    engine::Vector3 target = centre + engine::Vector3{0, d, 0};
    target.z = transform()->position().z;
    // A journey of no length is already over: it sits on the target.
    float fraction = journeyLength > 0 ? (engine::Time::time() - startTime) * moveSpeed / journeyLength : 1;
    engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target - at) * std::clamp(fraction, 0.0f, 1.0f));
    // Only x is compared, so the vertical offset in the target does not delay removal.
    if (!isPlayAnim && std::abs(transform()->position().x - centre.x) <= kAboveTolerance) engine::Destroy(gameObject());
}

void BulletSnow::TestContacts() {
    engine::Collider2D* area = collider2D.get();
    if (!area) return;
    BaseCharacter* victim = Victim();
    for (const Contact& contact : ContactsOf(*area, OwnerBodyAngle())) {
        if (contact.kind == ContactKind::Self) continue;
        if (contact.kind == ContactKind::Fighter && isOneHit) {
            // Cleared before the hit so that later contacts, in this loop or in later frames,
            // cannot strike again.
            isOneHit = false;
            if (!isPlayAnim) {
                engine::Destroy(gameObject());
            } else {
                IsHitEnemy = true;
                if (victim && hitBroken) victim->OnGetHit(*hitBroken, contact.Point());
                if (hitData) SpawnHitFx(*hitData, contact.Point());
                SpawnExplosion(explosionHitHard);
                StartRoutine(PlayFinish());
            }
        }
        if (victim && victim->isDead() && AutoDestroyIfEnemyDie) {
            engine::Destroy(gameObject());
            if (OwnerIn(StateID::UltimateSkillStateID)) ReportEnd();
            return;
        }
    }
}

engine::Routine BulletSnow::PlayFinish() {
    BaseCharacter* victim = Victim();
    if (victim && victim->isDead()) {
        engine::Destroy(gameObject());
        co_return;
    }
    // Phase one gets a fixed wait, while phase two lasts as long as PlayOwnAnimation returns.
    PlayOwnAnimation(AnimPhase01, false);
    co_await engine::WaitForSeconds{kPhaseOneTime};
    co_await engine::WaitForSeconds{PlayOwnAnimation(AnimPhase02, false)};
    engine::Destroy(gameObject());
}
