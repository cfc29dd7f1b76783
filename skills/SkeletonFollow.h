#pragma once
// Sticks an effect to a bone of a fighter's skeleton, found by a path of bone names (each searched below the
// one before it). A path that does not resolve leaves the effect where it was spawned.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Corvane::Anim {
class CVBaseAnimator;
}
namespace engine::skeleton {
class SkeletonAnimation;
}

class SkeletonFollow : public engine::Behaviour {
public:
    std::vector<std::string> FollowBoneName;

    // Any fighter type that exposes its animator; the fighter itself is only remembered.
    template <typename Fighter>
    void Init(Fighter* fighter) {
        Follow(fighter, fighter ? fighter->Animator() : nullptr);
    }
    void Follow(engine::Behaviour* fighter, Corvane::Anim::CVBaseAnimator* animator);

    engine::skeleton::SkeletonAnimation* skeletonAnimation() const { return mSkeletonAnimation.get(); }

private:
    engine::Ref<engine::skeleton::SkeletonAnimation> mSkeletonAnimation;
    engine::Ref<engine::Behaviour> mBaseCharacter;
};
