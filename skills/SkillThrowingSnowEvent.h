#pragma once
// The snow throw: the owner throws (the snowball is a separate template of the same move) and, if a snowball
// hit by the end of the throw, cheers; then the move reports its end and goes. The owner cannot be hit
// meanwhile.

#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

#include <string>

class SkillThrowingSnowEvent : public BaseSkill {
public:
    std::string AnimPhase01, AnimPhase02;
    float plusSec = 0;  // extra wait after the cheer

    // A snowball landed since the last throw began (the snowballs set it).
    static bool IsHitEnemy();

    void StartSkill(BaseCharacter* owner) override;
    void SkillEnd();

private:
    engine::Routine PlayAnim();
};
