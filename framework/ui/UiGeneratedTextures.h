#pragma once
// The textures a layout file draws for itself ("textures" in UiLayout.h), registered as UI textures under
// their names the first time a layout names them; a recipe that does not parse logs one line and is skipped.

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace Corvane::UI {

class UiTheme;

void RegisterGeneratedTextures(const nlohmann::json& recipes, std::string_view file, const UiTheme& theme);

// A white ring whose band is this share of the radius, with smooth edges.
std::shared_ptr<const engine::Texture> RingTexture(int diameter, float band);
// A white star of `points` points with its inner corners at `inner` of the radius.
std::shared_ptr<const engine::Texture> StarTexture(int diameter, int points, float inner);
// `count` coins of the colour heaped in rows, the widest row at the bottom.
std::shared_ptr<const engine::Texture> PileTexture(int width, int height, engine::Color color, int count);
// A trophy cup in the colour: bowl with handles, stem and base, filling the picture.
std::shared_ptr<const engine::Texture> CupTexture(int width, int height, engine::Color color);

}  // namespace Corvane::UI
