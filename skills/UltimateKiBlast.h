#pragma once
// A straight shot of the bigger moves: it ends at the first thing its box overlaps, swallowing a small blast
// or hurting the fighter where the shot is, with the normal or the hard hit.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

class UltimateKiBlast : public BaseSkill {
public:
    float moveSpeed = 500;
    float lifeTime = 5;
    float amplitudeNormalHit = 1, durationNormalHit = 0.3f;
    float amplitudeBigHit = 1.5f, durationBigHit = 0.5f;
    bool useHitHard = false;
    bool isKiBlast = true;  // swallows blasts

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void GetDestroy() override { Despawn(); }

private:
    void TestContacts();

    engine::Ref<engine::Collider2D> collider2D;
    const HitData* hitNormal = nullptr;
    const HitData* hitHard = nullptr;
};
