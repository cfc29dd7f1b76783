/*
 * Builds a posed skeleton from shared data and turns local bone poses into world transforms. Slots
 * carry two layers: base values, set from setup data or by the game, and live values, which
 * ResetToBasePose overwrites from the base. Attachment names resolve through the current skin and
 * then the default one. After local bone values or the skeleton's placement change,
 * UpdateWorldTransform must run before world values are read.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

#include <cmath>
#include <numeric>

namespace engine::skeleton {
namespace {

// Substitutes empty data for null, so data_ can be dereferenced without a check and the skeleton
// just has no bones or slots.
std::shared_ptr<const SkeletonData> NonNull(std::shared_ptr<const SkeletonData> data) {
    if (data) return data;
    Log::Error("Skeleton made without data");
    return std::make_shared<const SkeletonData>();
}

template <typename T>
T* ByDataName(std::vector<T>& items, std::string_view name) {
    for (auto& item : items)
        if (item.data->name == name) return &item;
    return nullptr;
}

}  // namespace

float Bone::WorldRotation() const { return std::atan2(c, a) * Mathf::Rad2Deg; }
// The length of the transformed x axis, so it is never negative: a flip shows in the matrix but
// not here.
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

Vector2 Bone::LocalToWorld(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }

// Sends the direction through the matrix instead of adding angles, so flips come out right. With a
// = -1, d = 1 and b = c = 0, a local 30 degrees gives 150, where adding to the bone's 180 would
// give 210.
float Bone::LocalToWorldRotation(float localDegrees) const {
    float r = localDegrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return std::atan2(c * cs + d * sn, a * cs + b * sn) * Mathf::Rad2Deg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(NonNull(std::move(data))) {
    for (const auto& bd : data_->bones) {
        Bone bone;
        // Bones and slots point into the shared data, which data_ keeps alive.
        bone.data = &bd;
        bone.parent = bd.parent;
        bones_.push_back(bone);
    }
    for (const auto& sd : data_->slots) {
        Slot slot;
        slot.data = &sd;
        slot.bone = sd.bone;
        slots_.push_back(slot);
    }
    baseDrawOrder_.resize(slots_.size());
    // The base order is the slots' own order: three slots give 0, 1, 2.
    std::iota(baseDrawOrder_.begin(), baseDrawOrder_.end(), 0);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) { return ByDataName(bones_, name); }
const Bone* Skeleton::FindBone(std::string_view name) const { return const_cast<Skeleton*>(this)->FindBone(name); }
Slot* Skeleton::FindSlot(std::string_view name) { return ByDataName(slots_, name); }
const Slot* Skeleton::FindSlot(std::string_view name) const { return const_cast<Skeleton*>(this)->FindSlot(name); }

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : bones_) {
        const BoneData& bd = *bone.data;
        bone.x = bd.x;
        bone.y = bd.y;
        bone.rotation = bd.rotation;
        bone.scaleX = bd.scaleX;
        bone.scaleY = bd.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.baseColor = slot.data->color;
        // The setup name is resolved through the current skin, so the same slot can get a
        // different attachment after SetSkin.
        slot.baseAttachment =
            slot.data->attachment.empty() ? nullptr : GetAttachment(static_cast<int>(i), slot.data->attachment);
    }
    std::iota(baseDrawOrder_.begin(), baseDrawOrder_.end(), 0);
    ResetToBasePose();
}

void Skeleton::ResetToBasePose() {
    SetBonesToSetupPose();
    for (auto& slot : slots_) {
        slot.color = slot.baseColor;
        slot.attachment = slot.baseAttachment;
    }
    drawOrder_ = baseDrawOrder_;
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        Log::Error("Skeleton skin not found");
        return false;
    }
    skin_ = skin;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Base and live attachments may differ while an animation is keying the slot, so each is
        // looked up by its own name.
        for (auto* held : {&slots_[i].baseAttachment, &slots_[i].attachment}) {
            if (!*held) continue;
            if (const Attachment* again = GetAttachment(static_cast<int>(i), (*held)->name)) *held = again;
        }
    }
    return true;
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_)
        if (const Attachment* found = skin_->Find(slot, name)) return found;
    const Skin* fallback = data_->DefaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("Skeleton slot not found");
        return false;
    }
    const Attachment* found = nullptr;
    if (!attachmentName.empty()) {
        // FindSlot returns a pointer into slots_, so the subtraction gives the slot's index.
        found = GetAttachment(static_cast<int>(slot - slots_.data()), attachmentName);
        if (!found) {
            Log::Error("Skeleton attachment not found");
            return false;
        }
    }
    // The live value shows at once; the base value makes it survive the next ResetToBasePose.
    slot->baseAttachment = slot->attachment = found;
    return true;
}

bool Skeleton::SetSlotColor(std::string_view slotName, Color c) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("Skeleton slot not found");
        return false;
    }
    slot->baseColor = slot->color = c;
    return true;
}

// Works in one pass in storage order, so a parent must be stored before its children; otherwise a
// child would read its parent's values from the previous call.
void Skeleton::UpdateWorldTransform() {
    for (auto& bone : bones_) {
        float r = bone.rotation * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // The local matrix scales first and then rotates, so scale acts along the bone's own axes.
        float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        // The root's parent is the skeleton's own placement.
        float pa = scaleX_, pb = 0, pc = 0, pd = scaleY_, px = x_, py = y_;
        if (bone.parent >= 0) {
            const Bone& p = bones_[static_cast<std::size_t>(bone.parent)];
            pa = p.a, pb = p.b, pc = p.c, pd = p.d, px = p.worldX, py = p.worldY;
        }
        bone.a = pa * la + pb * lc;
        bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        // The parent's matrix turns and scales the local offset before its position is added. With
        // a parent at (10, 0) turned 90 degrees (a = 0, b = -1, c = 1, d = 0), a child at local
        // (5, 0) lands at (10, 5).
        bone.worldX = pa * bone.x + pb * bone.y + px;
        bone.worldY = pc * bone.x + pd * bone.y + py;
    }
}

// Uses the bone's world values as they stand, so the result is only as fresh as the last
// UpdateWorldTransform.
PointWorld WorldTransformOf(const Bone& bone, const PointAttachment& point) {
    return {bone.LocalToWorld({point.x, point.y}), bone.LocalToWorldRotation(point.rotation)};
}

}  // namespace engine::skeleton
