#pragma once
// One blast: at `checkHitTime` a circle as wide as its collider's bounds hits every fighter in it with the big
// hit, then the explosion lingers until `DestroyTime`.

#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "skills/BaseSkill.h"

class ExplosionSkill : public BaseSkill {
public:
    float checkHitTime = 1;
    float PlayBackTime = 1;
    float DestroyTime = 5;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    // The radius the test uses: the full width of the collider's bounds.
    float TestRadius() const;

private:
    void TestHit();

    bool checkHit = true;
    float currentTime = 0;
    const HitData* hitData = nullptr;
    engine::Ref<engine::CircleCollider2D> collider2D;
};
