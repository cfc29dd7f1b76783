#pragma once
// Base of the special-move components that the fighter states spawn and start with the fighter as owner.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "fighters/HitData.h"

class BaseCharacter;

class BaseSkill : public engine::Behaviour {
public:
    virtual void StartSkill(BaseCharacter* owner) { mOwner = owner; }
    // The owner before a delayed start.
    virtual void ForceOwner(BaseCharacter* owner) { mOwner = owner; }
    virtual void SetHitDataIndex(HitDataIndexName /*normalHit*/, HitDataIndexName /*hardHit*/) {}
    virtual void OwnerPushSpeed(float /*speed*/) {}

protected:
    engine::Ref<BaseCharacter> mOwner;
};
