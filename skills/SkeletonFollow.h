#pragma once
// Keeps an effect on a bone of a fighter's skeleton.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BaseCharacter;

class SkeletonFollow : public engine::Behaviour {
public:
    void Init(BaseCharacter* fighter) { mFighter = fighter; }

private:
    engine::Ref<BaseCharacter> mFighter;
};
