#pragma once
// The shared, read-only description of a skeleton: bones, slots, skins, events and animations.

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

// Rotation in degrees. A parent always comes before its children.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
    bool operator==(const BoneData&) const = default;
};

// Slots are kept in setup draw order, back to front.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // shown at setup; empty for none
    bool operator==(const SlotData&) const = default;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool operator==(const EventData&) const = default;
};

// Attachments by slot index, then by name.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;

    const Attachment* Find(int slot, std::string_view attachmentName) const;
    bool operator==(const Skin&) const = default;
};

struct SkeletonData {
    static constexpr std::string_view DefaultSkinName = "default";

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the default skin, when there is one, is among them
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view name) const;  // -1 when missing
    int FindSlot(std::string_view name) const;
    int FindEvent(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const;
    const Animation* FindAnimation(std::string_view name) const;
    bool operator==(const SkeletonData&) const = default;
};

}  // namespace engine::skeleton
