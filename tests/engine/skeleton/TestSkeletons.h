#pragma once
// Skeleton documents built by the tests: a small humanoid rig and a one-bone rig for timing cases.

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton::test {

// Bones root > hip > torso > head / arms, hip > legs; shape, region and point attachments;
// skins "default" and "gold"; event "hit"; animations "idle", "punch" and "run".
nlohmann::json HumanoidDocument();
std::shared_ptr<const SkeletonData> Humanoid();

// One bone "b" with one slot "s"; each animation is (name, duration, event key times).
struct TimedAnimation {
    const char* name;
    float duration;
    std::vector<float> events;
};
std::shared_ptr<const SkeletonData> EventRig(const std::vector<TimedAnimation>& animations);

// Writes the state's notifications as "anim.s" (start), "anim.e0.5" (event at 0.5), "anim.c" (complete)
// and "anim.x" (end), separated by spaces.
class NoticeRecorder {
public:
    explicit NoticeRecorder(AnimationState& state);
    std::string Take();

private:
    void Add(const TrackEntry& entry, const std::string& what);
    std::string text_;
    Subscription start_, end_, complete_, event_;
};

}  // namespace engine::skeleton::test
