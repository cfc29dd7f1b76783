/*
 * Flies the shot in stages kept in flags. StartSkill fixes the curve's start and bend and begins
 * the animations; Update does nothing until their end calls BeginMoving. From then on curve mode
 * takes one step along the curve per frame, while the other mode homes, dragging the curve's start
 * along, until the first queued step falls due and the curve takes over. Contacts are tested after
 * the frame's movement in both modes.
 */
#include "skills/BulletMoveBezierSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "skills/BulletMoveAroundEnemySkill.h"

void BulletMoveBezierSkill::Awake() { collider2D = GetComponent<engine::Collider2D>(); }

void BulletMoveBezierSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    isMove = false;
    isMoveTower = true;
    if (isMoveBezier) isOneHit = true;
    engine::Vector3 own = transform()->position();
    engine::Vector2 mid = engine::Vector2((OwnerBodyPosition() + OpponentBodyPosition()) * 0.5f);
    float bend = engine::Random::Range(minY, maxY);
    // The side depends on the start height, with a different limit per mode. For a start at y 5, a
    // midpoint at y 30 and a bend of 15, curve mode bends up to 45 and homing mode down to 15.
    bool up = isMoveBezier ? own.y > 0 : own.y >= 40;
    V2Pos1 = mid + engine::Vector2{0, up ? bend : -bend};
    V2Pos0 = engine::Vector2(own);
    tParam = 0;
    StartRoutine(PlayStartThenLoop(*this, StartAnimation, LoopAnimation, timeToAction, [this] { BeginMoving(); }));
}

void BulletMoveBezierSkill::BeginMoving() {
    isMove = true;
    engine::Destroy(gameObject(), kLife);
}

void BulletMoveBezierSkill::Update() {
    if (!isMove) return;
    if (isMoveBezier) {
        StepAlongCurve(V2Pos0, V2Pos1, V2Pos2, tParam, moveSpeed);
    } else {
        float now = engine::Time::time();
        if (isMoveTower) Home();
        // Every frame in flight queues a step, homing or not, so once the delay has passed the
        // steps keep coming. One queued at 2.0 with a delay of 0.5 runs in the first frame at or
        // after 2.5.
        dueCurveSteps_.push_back(now + timeToMoveBezier);
        while (!dueCurveSteps_.empty() && dueCurveSteps_.front() <= now) {
            dueCurveSteps_.pop_front();
            isMoveTower = false;
            StepAlongCurve(V2Pos0, V2Pos1, V2Pos2, tParam, moveBezierSpeed);
        }
    }
    TestContacts();
}

void BulletMoveBezierSkill::Home() {
    engine::Vector3 at = transform()->position();
    engine::Vector3 toward = OpponentBodyPosition() - at;
    toward.z = 0;
    float step = engine::Time::deltaTime() * moveSpeed;
    float length = toward.Magnitude();
    // The last step is cut to the distance left, so the shot cannot overshoot, and a distance of
    // zero is never divided by.
    engine::Vector3 next = length <= step ? at + toward : at + toward * (step / length);
    transform()->SetPosition(next);
    V2Pos0 = engine::Vector2(next);
}

void BulletMoveBezierSkill::TestContacts() {
    engine::Collider2D* area = collider2D.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind != ContactKind::Fighter) continue;
        if (isMoveBezier) {
            // The shot stays for another second after its hit; the flag keeps it from leaving a
            // second explosion meanwhile.
            if (!isOneHit) continue;
            isOneHit = false;
            SpawnExplosion(ExplosionHit);
            engine::Destroy(gameObject(), 1);
        } else {
            SpawnExplosion(ExplosionHit);
            engine::Destroy(gameObject());
        }
    }
}
