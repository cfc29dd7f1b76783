#pragma once
// Puts its object at a bone of a skeleton, or at a point attachment of one of its slots, after every update
// of that skeleton: world position (the object keeps its own depth) and, when asked, world rotation.
//
// A point is looked up in the skeleton's current skin (then the default skin) whether or not its slot shows it,
// so hit points keep working when the slots are cleared for a look.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

class BoneFollower : public Behaviour {
public:
    // False (logged) when the skeleton has no such bone, or no such slot.
    bool SetBone(SkeletonAnimation* target, std::string_view bone);
    bool SetPoint(SkeletonAnimation* target, std::string_view slot, std::string_view point);

    bool followRotation_ = true;

    // A child object of the skeleton's object, named `objectName`, that follows the bone.
    static BoneFollower* Create(SkeletonAnimation& target, std::string objectName, std::string_view bone);
    // One child object named after the point for every slot whose skins hold a point attachment of that name,
    // in slot order.
    static std::vector<BoneFollower*> CreatePointFollowers(SkeletonAnimation& target, std::string_view point);

    // Places the object now; the skeleton's update does this every frame.
    void UpdatePlacement();

    void Start() override { UpdatePlacement(); }

private:
    bool Follow(SkeletonAnimation* target);
    bool Locate(Vector2& position, float& rotation) const;

    Ref<SkeletonAnimation> target_;
    int bone_ = -1;
    int slot_ = -1;
    std::string point_;
    Subscription onUpdate_;
};

}  // namespace engine::skeleton
