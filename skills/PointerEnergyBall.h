#pragma once
// An energy ball that shows a pointer toward the fighter it grinds, from the moment it slows on it until it
// regains its full speed.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "skills/EnergyBall.h"

class PointerEnergyBall : public EnergyBall {
public:
    engine::Ref<engine::GameObject> HitEffect;

    void OnEnable() override;
    void UpdateBall() override;
};
