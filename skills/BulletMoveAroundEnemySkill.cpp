/*
 * Runs a shot's opening animation, loop and wait as one routine.
 */
#include "skills/BulletMoveAroundEnemySkill.h"

void BulletMoveAroundEnemySkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    StartRoutine(PlayStartThenLoop(*this, StartAnimation, LoopAnimation, timeToAction, [] {}));
}

// The strings are copies because the coroutine outlives the call; `skill` is a reference and must
// outlast it.
engine::Routine PlayStartThenLoop(BaseSkill& skill, std::string start, std::string loop, float timeToAction,
                                  std::function<void()> ready) {
    co_await engine::WaitForSeconds{skill.PlayOwnAnimation(start, false)};
    skill.PlayOwnAnimation(loop, true);
    co_await engine::WaitForSeconds{timeToAction};
    ready();
}
