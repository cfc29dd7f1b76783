#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
// The project's layers: the engine's built-in ones first, then the game's.
constexpr std::array<std::string_view, LayerMask::kCount> kLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "PLAYER", "NPC", "MAP", "WALL", "SKILL", "EFFECT", "GROUND", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", ""};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (kLayers[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return std::string(kLayers[layer]);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
