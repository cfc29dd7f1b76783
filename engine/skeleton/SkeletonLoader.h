#pragma once
// Reads skeleton data from its text form (JSON) or its binary form (the same document as MessagePack).
//
// Document (every field optional unless marked *; rotations in degrees, colours "rrggbb[aa]" hex):
// {
//   "bones": [ { "name"*: "root" },                                   // * at least one; parents first
//              { "name"*: "hip", "parent": "root", "x": 0, "y": 40, "rotation": 0,
//                "scaleX": 1, "scaleY": 1, "length": 12 } ],
//   "slots": [ { "name"*: "torso", "bone"*: "hip", "color": "ffffffff", "attachment": "torso" } ],  // back to front
//   "skins": { "default": { "<slot>": { "<attachment>": { "type"*: "...", ... } } } },
//   "events": { "<event>": { "int": 0, "float": 0, "string": "" } },
//   "animations": { "<animation>": {
//       "duration": 1,                                                // else the last key's time
//       "bones": { "<bone>": { "rotate":    [ { "time"*: 0, "angle": 10, "curve": "stepped" } ],
//                              "translate": [ { "time"*: 0, "x": 1, "y": 2 } ],
//                              "scale":     [ { "time"*: 0, "x": 1, "y": 1, "curve": [0.25, 0, 0.75, 1] } ] } },
//       "slots": { "<slot>": { "attachment": [ { "time"*: 0, "name": "fist" } ],     // no or empty name hides
//                              "color":      [ { "time"*: 0, "color": "ff0000ff" } ] } },
//       "drawOrder": [ { "time"*: 0.5, "order": [ "<slot>", ... ] } ],  // every slot once; no order = setup
//       "events": [ { "time"*: 0.25, "name"*: "hit", "int": 1, "float": 0.5, "string": "x" } ] } }
// }
// Attachment types: "region" (path = its name unless given, width, height, color), "polygon" (points:
// [x0, y0, x1, y1, ...], three points or more, color), "capsule" / "ellipse" / "rectangle" (width, height,
// color); these also take x, y, rotation, scaleX, scaleY. "point" takes x, y, rotation.
// Keys of a timeline are in time order; a key's curve ("linear" default, "stepped" or four bezier
// numbers with x in [0, 1]) eases toward the next key. A slot's setup attachment and every keyed
// attachment must exist for that slot in some skin. The scale multiplies every length and position.

#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine::skeleton {

class SkeletonLoader {
public:
    // A fighter's skeleton is about 100 kB; data past this, or nested deeper than DocumentLimits::kMaxDepth,
    // is refused before it is parsed.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Null, with the reason logged, when the data is broken or past the limits.
    static std::shared_ptr<const SkeletonData> FromJson(std::string_view text, float scale = 1);
    static std::shared_ptr<const SkeletonData> FromBinary(std::span<const std::uint8_t> bytes, float scale = 1);
    static std::shared_ptr<const SkeletonData> FromDocument(const nlohmann::json& document, float scale = 1);

    // The binary form of a text document; empty when the text is not JSON.
    static std::vector<std::uint8_t> JsonToBinary(std::string_view text);
};

}  // namespace engine::skeleton
