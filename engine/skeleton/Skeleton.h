#pragma once
// One posed instance of a skeleton: bones with world transforms, slots with what they show, draw order.

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::skeleton {

// Local pose (rotation in degrees) and the world affine the hierarchy gives it:
// world = [a b; c d] * p + (worldX, worldY), in the skeleton's space.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vector2 WorldPosition() const { return {worldX, worldY}; }
    float WorldRotation() const;  // degrees, direction of the bone's x axis
    float WorldScaleX() const;
    float WorldScaleY() const;
    Vector2 LocalToWorld(Vector2 local) const;
    float LocalToWorldRotation(float localDegrees) const;
};

// Animation starts each apply from the base attachment and colour: the setup values or what
// the game set with SetAttachment / SetSlotColor. Writing `color` or `attachment` directly lasts one frame.
struct Slot {
    float AdditionalZSpacing = 0;  // extra depth the mesh builder adds to every vertex of the slot
    const SlotData* data = nullptr;
    int bone = 0;
    Color color;
    const Attachment* attachment = nullptr;
    Color baseColor;
    const Attachment* baseAttachment = nullptr;
};

struct PointWorld {
    Vector2 position;
    float rotation = 0;  // degrees
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    // Slot indices from back to front; animation starts each apply from BaseDrawOrder.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    const std::vector<int>& BaseDrawOrder() const { return baseDrawOrder_; }

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();  // also restores the setup draw order

    // Attachments of the slots keep their names: each is looked up again in the new skin,
    // then the default skin; a name found in neither keeps what the slot shows. False when unknown.
    // To show the new skin's setup attachments, call SetSlotsToSetupPose afterwards.
    bool SetSkin(std::string_view name);
    const Skin* CurrentSkin() const { return skin_; }

    // Current skin first, then the default skin. Null when neither has it.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Empty name clears the slot. False (and no change) for an unknown slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    bool SetSlotColor(std::string_view slot, Color color);

    // Placement of the whole skeleton; a negative scale flips it.
    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    Color color_;

    void UpdateWorldTransform();

    // Back to the base values before an animation pose is applied.
    void ResetToBasePose();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::vector<int> baseDrawOrder_;
    const Skin* skin_ = nullptr;
};

PointWorld WorldTransformOf(const Bone& bone, const PointAttachment& point);

}  // namespace engine::skeleton
