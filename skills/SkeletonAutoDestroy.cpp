/*
 * Start listens for the skeleton state's completion and requests the object's destruction once, as
 * another completion may come before removal; without a state nothing is subscribed.
 */
#include "skills/SkeletonAutoDestroy.h"

#include "engine/core/Application.h"
#include "engine/skeleton/SkeletonAnimation.h"

void SkeletonAutoDestroy::Start() {
    auto* animation = GetComponent<engine::skeleton::SkeletonAnimation>();
    engine::skeleton::AnimationState* state = animation ? animation->state() : nullptr;
    if (!state) return;
    onComplete_ = state->onComplete_.Subscribe([this](engine::skeleton::TrackEntry&) {
        if (!gameObject()->IsDestroyRequested()) engine::Destroy(gameObject());
    });
}
