#pragma once
// The hard hit reaction: knocked back (or down) with an after-image, bouncing off walls and trailing dust;
// a knock-down smashes into the ground once it lands. A further hit restarts it.

#include "engine/routine/Routine.h"
#include "fighters/states/CharacterHitReactionState.h"

class CharacterHitHardState : public CharacterHitReactionState {
public:
    static constexpr float kDustInterval = 0.2f;
    static constexpr float kGroundSmashDelay = 0.37f;
    static constexpr int kCriticalChance = 33;  // in 100

    explicit CharacterHitHardState(BaseCharacter* parent)
        : CharacterHitReactionState(StateID::HitHardStateID, parent) {}

    void EnterState() override;
    // Any reload is the next hit (already in hitData): the reaction starts again.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    void PlayRandomKnock();
    // The push of the hit at once, replacing whatever moved the fighter.
    void PushAtOnce() const;
    void RestartGroundSmash(float delay);
    engine::Routine GroundSmash(float delay);
    bool IsKnockDown() const;
    // A dust puff every interval while sliding on the ground (not while knocked down).
    void TrailDust();
    static bool RollCritical();

    engine::RoutineHandle mBreakGroundEffect;
    HitDataIndexName mLastHitName = HitDataIndexName::NONE;
    int mSameHitTime = 0;
    int mAnimationIndex = 0;
    float timeSpamFX = 0;
};
