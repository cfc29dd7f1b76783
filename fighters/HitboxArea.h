#pragma once
// Marks the object that carries a fighter's hurt collider, so special moves find the fighter of a collider
// they touch.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BaseCharacter;

class HitboxArea : public engine::Behaviour {
public:
    engine::Ref<BaseCharacter> parent;

    void Awake() override;
};
