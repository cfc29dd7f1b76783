/*
 * Keeps a game object placed at a skeleton's bone or named point. SetBone and SetPoint both go
 * through Follow, which stores the target and subscribes to its update event. Each such event runs
 * UpdatePlacement, where Locate computes a pose in skeleton space and the skeleton's transform
 * carries it into the world. The static creators build child objects and place them at once.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine::skeleton {

// Clears the old bone, slot, point and subscription before checking the target, so after a failed
// call Locate finds nothing and the object stays where it is.
bool BoneFollower::Follow(SkeletonAnimation* target) {
    target_ = target;
    bone_ = slot_ = -1;
    point_.clear();
    onUpdate_.Reset();
    if (!target || !target->valid()) {
        Log::Error("Bone follower has no skeleton");
        return false;
    }
    onUpdate_ = target->updateComplete_.Subscribe([this](SkeletonAnimation&) {
        if (isActiveAndEnabled()) UpdatePlacement();
    });
    return true;
}

bool BoneFollower::SetBone(SkeletonAnimation* target, std::string_view bone) {
    if (!Follow(target)) return false;
    bone_ = target->skeleton()->Data().FindBone(bone);
    if (bone_ < 0) Log::Error("Bone follower's bone not found");
    return bone_ >= 0;
}

bool BoneFollower::SetPoint(SkeletonAnimation* target, std::string_view slot, std::string_view point) {
    // Follow has to come first, because it resets the fields filled in below.
    if (!Follow(target)) return false;
    const SkeletonData& data = target->skeleton()->Data();
    slot_ = data.FindSlot(slot);
    if (slot_ < 0) {
        Log::Error("Bone follower's slot not found");
        return false;
    }
    bone_ = data.slots[static_cast<std::size_t>(slot_)].bone;
    // The point name isn't checked here; Locate looks it up on each call, so a skin change takes
    // effect at the next update.
    point_ = point;
    return true;
}

bool BoneFollower::Locate(Vector2& position, float& rotation) const {
    const Skeleton* skeleton = target_ ? target_->skeleton() : nullptr;
    if (!skeleton || bone_ < 0) return false;
    const Bone& bone = skeleton->Bones()[static_cast<std::size_t>(bone_)];
    if (slot_ < 0) {
        position = bone.WorldPosition();
        rotation = bone.WorldRotation();
        return true;
    }
    const Attachment* found = skeleton->GetAttachment(slot_, point_);
    // An attachment of another kind under the same name counts as not found, and the outputs stay
    // untouched.
    const PointAttachment* point = found ? found->As<PointAttachment>() : nullptr;
    if (!point) return false;
    PointWorld world = WorldTransformOf(bone, *point);
    position = world.position;
    rotation = world.rotation;
    return true;
}

void BoneFollower::UpdatePlacement() {
    Vector2 p;
    float r = 0;
    if (!Locate(p, r)) return;
    Transform* skeletonTransform = target_->transform();
    Vector3 world = skeletonTransform->TransformPoint({p.x, p.y, 0});
    // The bone pose is flat, so the object's own depth is put back before the position is set.
    world.z = transform()->position().z;
    transform()->SetPosition(world);
    if (followRotation_) transform()->SetRotation(skeletonTransform->rotation() + r);
}

namespace {

BoneFollower* NewChildFollower(SkeletonAnimation& target, std::string objectName) {
    GameObject* child = Application::Current().CreateGameObject(std::move(objectName), target.transform());
    return child->AddComponent<BoneFollower>();
}

}  // namespace

BoneFollower* BoneFollower::Create(SkeletonAnimation& target, std::string objectName, std::string_view bone) {
    auto* follower = NewChildFollower(target, std::move(objectName));
    follower->SetBone(&target, bone);
    follower->UpdatePlacement();
    return follower;
}

std::vector<BoneFollower*> BoneFollower::CreatePointFollowers(SkeletonAnimation& target, std::string_view point) {
    std::vector<BoneFollower*> out;
    if (!target.valid()) return out;
    const SkeletonData& data = target.skeleton()->Data();
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        // A point in any skin is enough, not just the current one. A follower whose point the
        // current and default skins both lack stays unmoved until a skin change supplies it.
        bool held = std::any_of(data.skins.begin(), data.skins.end(), [&](const Skin& skin) {
            const Attachment* a = skin.Find(static_cast<int>(slot), point);
            return a && a->As<PointAttachment>();
        });
        if (!held) continue;
        auto* follower = NewChildFollower(target, std::string(point));
        follower->SetPoint(&target, data.slots[slot].name, point);
        follower->UpdatePlacement();
        out.push_back(follower);
    }
    return out;
}

}  // namespace engine::skeleton
