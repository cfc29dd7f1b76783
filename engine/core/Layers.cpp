/*
 * Translates between layer names and numbers by scanning the application's name table, where a
 * name's index is its layer number, and no more than 32 entries count.
 */
#include "engine/core/Layers.h"

#include "engine/core/AppIdentity.h"

#include <vector>

namespace engine {
namespace {
const std::vector<std::string>& Names() { return AppIdentity::Current().layerNames; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size() && i < kCount; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& names = Names();
    if (layer < 0 || layer >= kCount || static_cast<std::size_t>(layer) >= names.size()) return {};
    return names[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Unknown names add no bit; layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
