#pragma once
// What a slot can show: vector shapes, named image regions, or invisible named points.

#include "engine/core/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace engine::skeleton {

// Placement of an attachment in its bone's space; rotation in degrees.
struct AttachmentTransform {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    Vector2 Apply(Vector2 p) const;  // attachment space -> bone space
    bool operator==(const AttachmentTransform&) const = default;
};

enum class ShapeKind { Polygon, Capsule, Ellipse, Rectangle };

// Polygons use their points; the other kinds are centred boxes of width x height
// (a capsule rounds its short sides fully).
struct ShapeAttachment {
    ShapeKind kind = ShapeKind::Polygon;
    std::vector<Vector2> points;
    float width = 0, height = 0;
    Color color;
    AttachmentTransform local;
    bool operator==(const ShapeAttachment&) const = default;
};

struct RegionAttachment {
    std::string path;  // image region name
    float width = 0, height = 0;
    Color color;
    AttachmentTransform local;
    bool operator==(const RegionAttachment&) const = default;
};

// A marker such as a hit point: followers read its world position and rotation.
struct PointAttachment {
    float x = 0, y = 0, rotation = 0;
    bool operator==(const PointAttachment&) const = default;
};

struct Attachment {
    std::string name;
    std::variant<ShapeAttachment, RegionAttachment, PointAttachment> body;

    template <typename T>
    const T* As() const { return std::get_if<T>(&body); }
    bool operator==(const Attachment&) const = default;
};

}  // namespace engine::skeleton
