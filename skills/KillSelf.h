#pragma once
// A blast ring around its spawn point that grows to `targetRadius` over `targetTime`: it hits each fighter it
// reaches twice, at least 0.15 s apart, then once big, and reports the end of the move once its time is up
// (every frame from then on: its state removes it).

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "skills/BaseSkill.h"
#include "skills/HitLedger.h"

class KillSelf : public BaseSkill {
public:
    float targetRadius = 20;
    float targetTime = 1;
    // The look that grows with the ring, and its radius at scale 1 (in the skill's own units).
    engine::Ref<engine::Transform> ringLook_;
    float ringLookRadius_ = 1;
    static constexpr int kNormalHits = 2;
    static constexpr float kHitInterval = 0.15f;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    float Radius() const;
    bool IsEndSkill() const { return isEndSkill; }

private:
    void TestContacts();
    void GrowLook();

    engine::Ref<engine::CircleCollider2D> hitCollider;
    float colliderTime = 0;
    bool isEndSkill = false;
    HitLedger ledger_;
    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;
};
