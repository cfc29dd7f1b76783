#pragma once
// Makes its owner unhittable for a while: the owner's hurt box goes off on the skill's first started frame and
// comes back after `timeToEnableBodyCollider` game seconds, whoever else turned it off meanwhile; then the copy
// removes itself.

#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

class AutoDisableBodyCollider : public BaseSkill {
public:
    float timeToEnableBodyCollider = 0.5f;

    void Update() override;

private:
    engine::Routine DisableForAWhile();
    bool begun_ = false;
};
