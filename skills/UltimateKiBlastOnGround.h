#pragma once
// A blast that dives to a random ground point near the opponent and leaves its multi-hit area where it lands.
// It tests no contact; it lands on the ground, on reaching its target, or after 5 s of flight.

#include "skills/BaseSkill.h"

#include <string>

class UltimateKiBlastOnGround : public BaseSkill {
public:
    std::string HitPrefab;
    float moveSpeed = 500;
    float randomRange = 5;
    static constexpr float kLife = 5;

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    engine::Vector3 MoveDirection() const { return moveDirection; }

private:
    void Land();

    engine::Vector3 moveDirection{1, 0, 0};
    engine::Vector3 target;
    float distanceLeft_ = 0;
    float flightTime_ = 0;
};
