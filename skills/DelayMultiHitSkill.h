#pragma once
// A flurry on a schedule: each hit moment tests the area once, the last lands the big hit. It lives a fixed
// 4 s, its skeleton's track, or up to its last moment; with a final animation it keeps its owner unhittable
// until that animation plays after the big hit, and has no life of its own.

#include "engine/routine/Routine.h"
#include "skills/MultiHitArea.h"

#include <string>

class DelayMultiHitSkill : public MultiHitArea {
public:
    static constexpr float kFixedLife = 4;

    bool isPlayAnimFinal = false;
    std::string finalAnim;
    float timeToPlayAnimFinal = 0;
    bool isFixedLife = false;

    void StartSkill(BaseCharacter* owner) override;

protected:
    void AfterBigHit() override;

private:
    engine::Routine PlayAnimFinal();
    bool finalStarted_ = false;
};
