#pragma once
// Named sorting layers in draw order, back to front: a renderer on a later layer draws over every renderer
// of an earlier one, whatever their order in layer.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr std::string_view kDefault = "Default";

    // Back to front. "Default" is always a layer: it goes first when the list leaves it out.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    static bool Exists(std::string_view name);
    // The layer's place in the draw order; an unknown name is logged once and sorts as "Default".
    static int GetLayerValueFromName(std::string_view name);
    // Changes whenever the layer list does, so renderers can keep their value cached.
    static unsigned generation();
};

}  // namespace engine
