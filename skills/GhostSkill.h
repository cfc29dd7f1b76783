#pragma once
// A travelling mass aimed at the opponent that lands one big hit on every fighter it reaches, or ends at a
// beam, and goes with the hit or when it leaves the view.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

class GhostSkill : public BaseSkill {
public:
    float moveSpeed = 1;
    engine::Vector3 targetOffset;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void ForceEndSKill();

    bool IsEndSkill() const { return isEndSkill; }

private:
    void TestContacts();
    void End();

    const HitData* hitData = nullptr;
    engine::Vector3 moveDirection{1, 0, 0};
    bool isEndSkill = false;
    engine::Ref<engine::Collider2D> hitCollider;
    float currentSpeed = 0;
};
