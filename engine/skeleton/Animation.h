#pragma once
// A named animation: keyed timelines for bones, slots, draw order and events, and how to sample them.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::skeleton {

// How a key eases toward the next key. Bezier control points are in the unit square,
// x = share of the time between the keys, y = share of the value change.
struct Curve {
    enum class Type { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    float Ease(float t) const;  // t in [0, 1] -> value share
    bool operator==(const Curve&) const = default;
};

// Rotate keys use x as the angle (degrees, added to the setup rotation); translate keys are
// added to the setup position; scale keys multiply the setup scale.
struct BoneKey {
    float time = 0;
    float x = 0, y = 0;
    Curve curve;
    bool operator==(const BoneKey&) const = default;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<BoneKey> keys;
    bool operator==(const BoneTimeline&) const = default;
};

struct ColorKey {
    float time = 0;
    Color color;
    Curve curve;
    bool operator==(const ColorKey&) const = default;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
    bool operator==(const ColorTimeline&) const = default;
};

// An empty name hides the slot's attachment.
struct AttachmentKey {
    float time = 0;
    std::string name;
    bool operator==(const AttachmentKey&) const = default;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
    bool operator==(const AttachmentTimeline&) const = default;
};

// Slot indices from back to front; an empty order means the setup order.
struct DrawOrderKey {
    float time = 0;
    std::vector<int> order;
    bool operator==(const DrawOrderKey&) const = default;
};

struct EventKey {
    float time = 0;
    int event = 0;  // index into the skeleton data's events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool operator==(const EventKey&) const = default;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;  // in time order
    bool operator==(const Animation&) const = default;
};

// Sampling: before a timeline's first key it has no value (the pose is left alone);
// after its last key the last value holds. Angles interpolate as keyed, so 0 -> 360 is a full turn.
std::optional<Vector2> Sample(const BoneTimeline& timeline, float time);
std::optional<Color> Sample(const ColorTimeline& timeline, float time);
const AttachmentKey* Sample(const AttachmentTimeline& timeline, float time);
const DrawOrderKey* Sample(const std::vector<DrawOrderKey>& keys, float time);

}  // namespace engine::skeleton
