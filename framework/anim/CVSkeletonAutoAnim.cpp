/*
 * Plays the steps of AnimFlowData in order from a routine begun in Start. StartStep sets the
 * animation and returns its length, and PlayFlow decides from that and the step's own settings how
 * long to wait.
 */
#include "framework/anim/CVSkeletonAutoAnim.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"

namespace Corvane::Anim {

void CVSkeletonAutoAnim::Awake() { mAnimationPlayer = GetComponent<engine::skeleton::SkeletonAnimation>(); }

void CVSkeletonAutoAnim::Start() { StartRoutine(PlayFlow()); }

engine::Routine CVSkeletonAutoAnim::PlayFlow() {
    for (std::size_t i = 0; i < AnimFlowData.size(); ++i) {
        // The step is copied and the list indexed afresh each round, so the list may change during
        // a wait.
        AutoAnimInfo step = AnimFlowData[i];
        float length = StartStep(step);
        // A non-looping step with duration 0 and a 1.5 s animation waits 1.5 s; the -1 of an
        // unknown name means no wait.
        if (step.duration > 0) co_await engine::WaitForSeconds{step.duration};
        else if (!step.loop && length > 0) co_await engine::WaitForSeconds{length};
    }
}

float CVSkeletonAutoAnim::StartStep(const AutoAnimInfo& step) {
    engine::skeleton::AnimationState* state = mAnimationPlayer ? mAnimationPlayer->state() : nullptr;
    if (step.name.empty() || !state) return -1;
    const engine::skeleton::Animation* animation = state->Data().FindAnimation(step.name);
    if (!animation) {
        if (reportedNames_.insert(step.name).second) engine::Log::Error("Skeleton animation not found");
        return -1;
    }
    state->SetAnimation(0, *animation, step.loop);
    return animation->duration;
}

}  // namespace Corvane::Anim
