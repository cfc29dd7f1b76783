#pragma once
// A scripted move run by a timeline of the owner's animations: each step waits, announces its beginning,
// plays its animation once, waits and announces its completion; the step's index is the id the handlers
// switch on. It also places the owner beside the opponent, on the side toward or away from the screen's
// middle.

#include "engine/physics/RaycastHit2D.h"
#include "engine/routine/Routine.h"
#include "skills/ScriptedMove.h"
#include "skills/SequenceAnimData.h"

#include <vector>

class AnimTimelineSkill : public ScriptedMove {
public:
    std::vector<SequenceAnimData> AnimPlayList;
    float EnemyOffset = 14;  // how far beside the opponent the owner lands

    void StartSkill(BaseCharacter* owner) override;

    virtual void OnAnimBegin(int id) = 0;
    virtual void OnAnimComplete(int id) = 0;

protected:
    // Whether the step's animation is played at all.
    virtual bool PlaysStepAnimation(const SequenceAnimData& step) const { return !step.AnimName.empty(); }
    // The owner at the opponent's x plus or minus `EnemyOffset`, on the side that faces the middle of the
    // screen or on the other one.
    void TeleportBeside(bool towardMiddle) const;
    // The first hurt area of the opponents from the owner toward the opponent within `EnemyOffset` + 15;
    // the victim or null, with the contact point moved 2 units on.
    BaseCharacter* RayAtOpponent(engine::Vector3& point) const;

private:
    engine::Routine CRUpdateSkill();
};
