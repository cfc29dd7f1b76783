/*
 * Keeps one process-wide list of layer names, where a name's index is its draw order. Replacing
 * the list raises a generation number, which tells holders of a cached index to look it up again.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {
struct LayerTable {
    std::vector<std::string> names{"Background", std::string(SortingLayer::kDefault), "Foreground"};
    std::set<std::string, std::less<>> reported;
    unsigned generation = 1;
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    auto& t = Table();
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), std::string(kDefault));
    t.names = std::move(names);
    // Names already warned about may be warned about once more against the new list.
    t.reported.clear();
    ++t.generation;
}

const std::vector<std::string>& SortingLayer::layers() { return Table().names; }

bool SortingLayer::Exists(std::string_view name) {
    auto& n = Table().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    auto& t = Table();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    if (t.reported.insert(std::string(name)).second) Log::Warning("Unknown sorting layer: {}", name);
    // This recursion ends because SetLayers never leaves the list without the default layer.
    return GetLayerValueFromName(kDefault);
}

unsigned SortingLayer::generation() { return Table().generation; }

}  // namespace engine
