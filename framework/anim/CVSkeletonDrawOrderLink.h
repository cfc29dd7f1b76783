#pragma once
// Keeps the slots of linked skeletons at the depth of their namesakes in this object's skeleton, so a second
// skeleton (an outfit, an effect) interleaves with the first as its draw order changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <vector>

namespace Corvane::Anim {

class CVSkeletonDrawOrderLink : public engine::Behaviour {
public:
    float ZSpacing = -0.05f;

    // Links each slot of the others to the own slot of the same name.
    void LinkTo(const std::vector<engine::skeleton::SkeletonAnimation*>& others);
    // For place i of the own draw order, every slot linked to the slot there gets AdditionalZSpacing = ZSpacing x i.
    // Runs after each update of the own skeleton.
    void UpdateDrawOrder();

    void Awake() override;

private:
    struct LinkedSlot {
        engine::Ref<engine::skeleton::SkeletonAnimation> owner;
        int slot = 0;
    };

    engine::Ref<engine::skeleton::SkeletonAnimation> mAnimator;
    std::vector<std::vector<LinkedSlot>> mSlotMapping;  // by own slot index
    engine::Subscription onUpdate_;
};

}  // namespace Corvane::Anim
