#pragma once
// The rope's catch bullet: flies along its facing toward the opponent; every hurt area it meets takes a
// block-breaking hit, and the bullet then sits on that fighter and tells its owner's catch move to hold the
// rope. Thrown alone it is only the hit: no catch move hears of it.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

class RopeCatchSkill : public BaseSkill {
public:
    float moveSpeed = 120;
    float amplitude = 0, duration = 0;  // camera shake of a catch

    bool IsMoving() const { return isMove; }

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void CheckHit();

private:
    engine::Ref<engine::Collider2D> collider2D;
    bool isMove = false;
    HitData* hitNormal = nullptr;
};
