#pragma once
// A fire bullet that falls straight down from a random x near the opponent; below the ground line it plays
// its finish, leaves its explosion skill and goes when the finish ends.

#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

#include <string>

class SkillRainFire : public BaseSkill {
public:
    Projectile ExplosionHit;
    std::string animFinish;
    float moveSpeed = 100;
    float mGroundYPos = 5;
    engine::Vector2 V2MinMaxSpawnPos;  // x range in the opponent's "BODY" space

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    bool IsMoving() const { return isMove; }

private:
    engine::Routine Finish();

    bool isMove = true;
};
