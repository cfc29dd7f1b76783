#pragma once
// Plays a timed list of skeleton animations on track 0 once, from when the component first runs; the last
// animation keeps playing afterwards.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <set>
#include <string>
#include <vector>

namespace Corvane::Anim {

// One step. A positive duration holds the step that long (scaled seconds); otherwise a non-looping step lasts
// until its animation ends, and a looping one (or one with no animation to wait for) goes on at once.
struct AutoAnimInfo {
    std::string name;  // may be empty: the step only waits
    bool loop = false;
    float duration = 0;
};

class CVSkeletonAutoAnim : public engine::Behaviour {
public:
    std::vector<AutoAnimInfo> AnimFlowData;

    // Replaces the driven skeleton (by default the one on this object).
    void SetAnimationPlayer(engine::skeleton::SkeletonAnimation* player) { mAnimationPlayer = player; }
    engine::skeleton::SkeletonAnimation* AnimationPlayer() const { return mAnimationPlayer.get(); }

    void Awake() override;
    void Start() override;

private:
    engine::Routine PlayFlow();
    // Sets the step's animation; its duration in seconds, or a negative value when none was set.
    float StartStep(const AutoAnimInfo& step);

    engine::Ref<engine::skeleton::SkeletonAnimation> mAnimationPlayer;
    std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace Corvane::Anim
