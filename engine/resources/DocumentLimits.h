#pragma once
// Bounds that a document must keep before it is parsed: its size, and how deep its arrays and objects nest.
// The JSON and MessagePack decoders recurse once per level (and copies of a parsed document do too), so the
// depth is checked on the raw text or bytes, never on a decoded tree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct DocumentLimits {
    // Every shipped document nests at most 8 levels.
    static constexpr int kMaxDepth = 32;

    std::size_t maxBytes;
    int maxDepth = kMaxDepth;

    // Null when the text keeps the limits, else why not ("nested deeper than 32 levels").
    std::optional<std::string> CheckJsonText(std::string_view text) const;
    // Also refuses bytes that end inside an item or hold a byte that starts no item.
    std::optional<std::string> CheckMessagePack(std::span<const std::uint8_t> bytes) const;
};

}  // namespace engine
