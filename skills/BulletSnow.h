#pragma once
// A snowball that eases onto the opponent's body. With its animations it lands one broken hit, leaves its
// explosion skill and plays its two-phase finish while it keeps following; without them it is only a look
// and vanishes at contact or once it sits above the body centre.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

#include <string>

class BulletSnow : public BaseSkill {
public:
    Projectile explosionHitHard;
    std::string AnimPhase01, AnimPhase02;
    float moveSpeed = 50;
    float valuePointRandom = 0;
    bool isRandomPointY = false;
    bool isPlayAnim = false;
    bool AutoDestroyIfEnemyDie = false;
    // "Above the body centre" within this much, as positions are floats.
    static constexpr float kAboveTolerance = 0.05f;
    static constexpr float kPhaseOneTime = 3;

    // Set when any snowball lands its hit; the snow-throwing move reads it.
    static bool IsHitEnemy;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

private:
    void Move();
    void TestContacts();
    engine::Routine PlayFinish();
    BaseCharacter* Victim() const;
    engine::Vector3 BodyCentre() const;

    engine::Ref<engine::Collider2D> collider2D;
    bool isOneHit = true;
    float startTime = 0;
    float journeyLength = 0;
    const HitData* hitData = nullptr;
    const HitData* hitBroken = nullptr;
};
