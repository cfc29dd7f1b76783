#pragma once
// A ball thrown at the opponent (or level) that explodes once: on the fighter it meets, with the normal hit,
// or on the ground without a victim, leaving its child skill behind. A beam ends its move; it goes after its
// life or 5 s after it first left the view.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

#include <string>

class StarDustSkill : public BaseSkill {
public:
    float moveSpeed = 1;
    engine::Vector3 targetOffset;
    std::string HitSkill;
    float DestroyTime = 5;
    bool DirectionOPP = true;
    static constexpr float kGroundHeight = 5;
    static constexpr float kOffViewLife = 5;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void ForceEndSKill();

    engine::Vector3 MoveDirection() const { return moveDirection; }
    bool IsEndSkill() const { return isEndSkill; }

private:
    // False when the move made it explode.
    bool Move();
    void TestContacts();
    void Explode(BaseCharacter* victim, engine::Vector3 point);

    engine::Ref<engine::Collider2D> hitCollider;
    engine::Vector3 moveDirection{1, 0, 0};
    float currentTime = 0;
    bool isOneHit = true, isEndSkill = false, leftView_ = false;
    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;
};
