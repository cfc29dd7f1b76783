#pragma once
// The rope itself, a separate template of the rope move: it stretches along its facing while the owner winds
// up, holds still while its catch bullet holds a fighter, then shrinks back to nothing. It steers by its
// owner's catch move and lives a few seconds at most.

#include "skills/BaseSkill.h"

class CatchRope : public BaseSkill {
public:
    static constexpr float kLifetime = 4;  // seconds
    static constexpr float kScale = 2;     // replaces the spawn scale

    float moveSpeedForward = 60, moveSpeedReturn = 120;  // local x scale per second

    // The most recently created rope; none once it is gone.
    static CatchRope* I();
    // The newest rope of this owner still in play.
    static CatchRope* Of(const BaseCharacter* owner);

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
};
