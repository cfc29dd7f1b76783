#pragma once
// The animator over a skeleton component on the same object: plays on track 0 by name or name hash, skips a
// request for the animation already playing with the same loop flag, and forwards the skeleton's events and
// completions.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/anim/CVBaseAnimator.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace Corvane::Anim {

class CVSkeletonAnimator : public CVBaseAnimator {
public:
    engine::skeleton::SkeletonAnimation* SkeletionAni() const { return mAnimator.get(); }

    // Progress of track 0's entry over its span: wraps while looping, reaches 1 or more once a
    // non-looping one has played through; 0 with nothing playing.
    float normalizedTime() const override;
    bool status() const override { return !isDisable; }
    // Off freezes the skeleton (time scale 0) and keeps playSpeed for when it comes back on.
    void SetStatus(bool value) override;
    float playSpeed() const override { return _playSpeed; }
    void SetPlaySpeed(float value) override;
    // `force` is not used. An unknown name or id is logged once and ignored.
    void Play(std::string_view animationName, bool loop, bool force) override;
    void Play(int animationId, bool loop, bool force) override;

    // Clears every slot of the object's skeleton, then shows, for each config "any/slot/attachment[/...]",
    // that attachment in that slot. Nothing happens without a skeleton on the object.
    static void SetupAttachments(engine::GameObject* object, const std::vector<std::string>& configs);

    void Awake() override;
    void Start() override;

private:
    void ApplyTimeScale();

    engine::Ref<engine::skeleton::SkeletonAnimation> mAnimator;
    std::unordered_map<int, std::string> sHashToName;
    float _playSpeed = 1;
    bool isDisable = false;
    engine::Subscription onEvent_, onComplete_;
    std::set<std::string, std::less<>> reportedNames_;
    std::set<int> reportedIds_;
};

}  // namespace Corvane::Anim
