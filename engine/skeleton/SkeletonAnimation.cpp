/*
 * Steps the skeleton from the frame hook in a fixed order: state, pose, world transforms, then
 * listeners. The advancing_ flag keeps both owned objects from being replaced or stepped again in
 * the middle of a step.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::skeleton {

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (advancing_) {
        Log::Error("Skeleton replaced during its own update");
        return;
    }
    state_.reset();
    skeleton_.reset();
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
}

void SkeletonAnimation::Advance(float seconds) {
    if (!skeleton_ || advancing_) return;
    advancing_ = true;
    state_->Update(seconds * timeScale_);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    advancing_ = false;
    // The flag is already down here, so a handler may call Initialize and replace the skeleton.
    updateComplete_.Invoke(*this);
}

void SkeletonAnimation::OnEnable() {
    frameHook_ = Application::Current().AddFrameHook(FramePhase::Skeletons, [this] { Advance(Time::deltaTime()); });
}

void SkeletonAnimation::OnDisable() { frameHook_.Reset(); }

}  // namespace engine::skeleton
