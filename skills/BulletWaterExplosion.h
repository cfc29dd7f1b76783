#pragma once
// A water blast that hits the first fighter it touches once, normal or hard, unless a water blast has hit
// since the last critical strike began. Its spawner removes it.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

class BulletWaterExplosion : public BaseSkill {
public:
    bool isBigHit = false;

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

private:
    bool isOneHit = true;
    const HitData* hitNormal = nullptr;
    const HitData* hitHard = nullptr;
    engine::Ref<engine::Collider2D> collider2D;
};
