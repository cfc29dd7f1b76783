/*
 * Turns a path of bone names into a bone index, finds or creates the child object that follows
 * that bone, and parents the effect to it. From then on the effect moves through the transform
 * hierarchy and needs no update of its own. Follow drives these steps and returns quietly when the
 * animator, the animation, the path or the bone is not usable.
 */
#include "skills/SkeletonFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "framework/anim/CVSkeletonAnimator.h"

#include <string_view>

namespace {

using engine::skeleton::Skeleton;
using engine::skeleton::SkeletonAnimation;

// Depth-first, pre-order below `parent` (-1: the whole skeleton), by exact name; -1 when absent.
int FindBoneBelow(const Skeleton& skeleton, int parent, std::string_view name) {
    const auto& bones = skeleton.Bones();
    for (int i = 0; i < static_cast<int>(bones.size()); ++i) {
        // The bones form a flat list holding parent indexes, so the children of one bone are found
        // by scanning the whole list.
        if (bones[static_cast<std::size_t>(i)].parent != parent) continue;
        if (bones[static_cast<std::size_t>(i)].data->name == name) return i;
        if (int found = FindBoneBelow(skeleton, i, name); found >= 0) return found;
    }
    return -1;
}

int ResolvePath(const Skeleton& skeleton, const std::vector<std::string>& path) {
    // Starting from -1 searches the whole skeleton for the first name. Each later name may lie at
    // any depth below the last match, so a path can leave out the bones between. An empty path
    // returns -1.
    int bone = -1;
    for (const auto& name : path) {
        bone = FindBoneBelow(skeleton, bone, name);
        if (bone < 0) return -1;
    }
    return bone;
}

// Bones are not objects: each followed bone gets one child object of the skeleton, named after it, shared by
// every effect that follows it.
engine::Transform* BoneObject(SkeletonAnimation& animation, const std::string& bone) {
    if (engine::Transform* existing = animation.transform()->Find(bone))
        if (existing->gameObject()->GetComponent<engine::skeleton::BoneFollower>()) return existing;
    auto* follower = engine::skeleton::BoneFollower::Create(animation, bone, bone);
    return follower ? follower->transform() : nullptr;
}

// Reparents keeping world position, rotation and scale (the engine's reparent keeps the first two).
void AttachKeepingWorldPose(engine::Transform& child, engine::Transform& parent) {
    engine::Vector3 worldScale = child.lossyScale();
    child.SetParent(&parent, true);
    engine::Vector3 parentScale = parent.lossyScale();
    auto ratio = [](float world, float by, float fallback) { return by != 0 ? world / by : fallback; };
    engine::Vector3 local = child.localScale();
    // A world scale of 1 under a parent scale of 2 needs a local scale of 0.5. Where the parent's
    // scale is 0 the axis keeps its local value, avoiding a division by zero.
    child.SetLocalScale({ratio(worldScale.x, parentScale.x, local.x), ratio(worldScale.y, parentScale.y, local.y),
                         ratio(worldScale.z, parentScale.z, local.z)});
}

}  // namespace

void SkeletonFollow::Follow(engine::Behaviour* fighter, Corvane::Anim::CVBaseAnimator* animator) {
    mBaseCharacter = fighter;
    auto* skeletonAnimator = dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(animator);
    mSkeletonAnimation = skeletonAnimator ? skeletonAnimator->SkeletionAni() : nullptr;
    if (!mSkeletonAnimation || !mSkeletonAnimation->valid() || FollowBoneName.empty()) return;
    const Skeleton& skeleton = *mSkeletonAnimation->skeleton();
    int bone = ResolvePath(skeleton, FollowBoneName);
    if (bone < 0) return;
    engine::Transform* target = BoneObject(*mSkeletonAnimation, skeleton.Bones()[static_cast<std::size_t>(bone)].data->name);
    if (!target) return;
    AttachKeepingWorldPose(*transform(), *target);
    // Only the position snaps to the bone; the rotation and scale kept by the reparenting stay.
    transform()->SetLocalPosition({});
}
