#pragma once
// A straight shot that may grow as it flies. A single-hit shot spends its hit on the first thing it touches:
// a fighter stops it (or is passed through), anything else leaves it harmless. A multi-hit shot grinds the
// opponent with spaced normal hits, slowed to an eighth of its speed once, then lands the big hit and flies on.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

class BulletMoveForward : public BaseSkill {
public:
    float moveSpeed = 100;
    bool isScale = false;
    float scaleSpeed = 0, maxScale = 1;
    bool isMultiHit = false;
    int numHit = 3;
    float timeToHit = 0.15f;
    bool isBulletSlow = false;
    bool isMoveAcross = false;
    bool isBigHit = false;
    bool isBrokenHit = false;
    static constexpr float kLife = 5;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    float CurrentSpeed() const { return currentMoveBullet; }

private:
    void Grow();
    void TestContacts();
    void Grind(const Contact& contact);
    void SingleHit(const Contact& contact);

    engine::Ref<engine::Collider2D> collider2D;
    float currentMoveBullet = 0;
    int hitTime = 0;
    float lastHitTime = 0.5f;
    bool isMove = true, isOneHit = true, isRunOneTime = true, isGrowing_ = true;
    const HitData* hitBig = nullptr;
    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;
};
