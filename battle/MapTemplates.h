#pragma once
// The code-built battle map templates ("Map/Map1".."Map/Map5" and the winter night "Map/Map5_noel"): a MapInfo
// with extents and spawn points and layered vector scenery (sky gradient, drifting haze, far and near hills,
// clouds, ground strip).

#include <string_view>
#include <vector>

// Registers every map template with the resources; doing it again replaces them with the same.
void RegisterMapTemplates();

// The paths RegisterMapTemplates registers.
const std::vector<std::string_view>& MapTemplatePaths();
