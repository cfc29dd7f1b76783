#pragma once
// A skeleton on a scene object: owns the posed Skeleton and its AnimationState and advances them once a
// frame in the engine's skeleton phase (after LateUpdate and the tweens, before rendering), by the scaled
// frame time times its own time scale. The pose is in the object's local space.
//
// Notifications of the animation state (events, completions) are raised inside that advance; updateComplete_
// follows once the new pose and its world transforms are ready. Without data (a skeleton that failed to load)
// the component stays inert: skeleton() and state() are null.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <memory>

namespace engine::skeleton {

class SkeletonAnimation : public Behaviour {
public:
    // Replaces the skeleton and its animation state; subscriptions to the old state end with it.
    void Initialize(std::shared_ptr<const SkeletonData> data);

    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    const AnimationState* state() const { return state_.get(); }

    float timeScale_ = 1;
    float zSpacing = 0;  // depth between consecutive slots of the draw order, for the mesh

    Event<SkeletonAnimation&> updateComplete_;

    // One step: the state by seconds x timeScale_, the pose applied, world transforms, then updateComplete_.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    Subscription frameHook_;
    bool advancing_ = false;
};

}  // namespace engine::skeleton
