#pragma once
// The energy ball with fixed limits (5 normal hits a fighter, a sixth of its speed while grinding, 0.15 s
// apart) that flies along its own right axis and always reports the end of its move.

#include "skills/EnergyBall.h"

class EnergyBallSimple : public EnergyBall {
public:
    EnergyBallSimple();

    void StartSkill(BaseCharacter* owner) override;
    void UpdateBall() override;
    void ForceEndSKill() override;
};
