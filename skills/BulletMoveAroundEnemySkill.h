#pragma once
// A shot that only shows itself: its start animation, then its loop. It neither moves nor hurts and never
// ends by itself, so only a record that its state removes may throw it.

#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

#include <functional>
#include <string>

class BulletMoveAroundEnemySkill : public BaseSkill {
public:
    std::string StartAnimation, LoopAnimation;
    float timeToAction = 0;

    void StartSkill(BaseCharacter* owner) override;
};

// The start animation to its end, the loop, then `timeToAction` seconds; `ready` runs after.
engine::Routine PlayStartThenLoop(BaseSkill& skill, std::string start, std::string loop, float timeToAction,
                                  std::function<void()> ready);
