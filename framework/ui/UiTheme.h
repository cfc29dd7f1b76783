#pragma once
// The look every screen shares, read from "UI/Theme" (assets/UI/Theme.json): colours by name, type sizes by
// name, panel and button styles, and the card colours of the fighter lists. Layouts name these; code asks
// for them by the same names. An unknown name logs one line and gives the theme's default.
//
// Theme.json:
//   "palette": { "gold": [1, 0.84, 0.3], "dim": "#00000099", ... }   a colour is [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"
//   "type":    { "title": 130, "body": 40, ... }                       font sizes in canvas units
//   "panels":  { "popup": { "fill": "panel", "border": "orange", "borderWidth": 6, "radius": 50 } }
//   "buttons": { "confirm": { "fill": "green", "radius": 58, "pressed": [0.78, 0.78, 0.78], "grey": ... } }
//   "cards":   { "free": ..., "gold": ..., "diamond": ..., "ads": ..., "bought": ... }
//   "textures": generated textures that several screens draw with, written as in a layout file (UiLayout.h)
// Style colours are palette names or colours.

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::UI {

struct UiPanelStyle {
    engine::Color fill = engine::Color::White();
    std::optional<engine::Color> border;  // drawn as a rim around the element
    float borderWidth = 0;
    float radius = 0;
};

struct UiButtonStyle : UiPanelStyle {
    // Multiplied into the fill while pressed, and while the button cannot be used.
    engine::Color pressed{0.784f, 0.784f, 0.784f, 1};
    engine::Color grey{0.784f, 0.784f, 0.784f, 0.502f};
};

class UiTheme {
public:
    static constexpr const char* kPath = "UI/Theme";
    static constexpr int kDefaultFontSize = 36;

    // The theme of the run, read once; an empty theme (all defaults) when the file is missing or malformed.
    static const UiTheme& Current();
    // Reads a theme document; what does not parse logs one line naming the file and the entry, and is left out.
    static UiTheme FromJson(const nlohmann::json& document, std::string_view file);

    bool HasColor(std::string_view name) const { return palette_.count(name) > 0; }
    bool HasFontSize(std::string_view name) const { return type_.count(name) > 0; }
    bool HasPanel(std::string_view name) const { return panels_.count(name) > 0; }
    bool HasButton(std::string_view name) const { return buttons_.count(name) > 0; }
    bool HasCard(std::string_view name) const { return cards_.count(name) > 0; }

    // By name; unknown names log one line (naming `where`, the asking file and element) and give the default:
    // white, kDefaultFontSize, a plain white style. Without a theme file every name quietly takes the default.
    engine::Color Color(std::string_view name, std::string_view where = "") const;
    int FontSize(std::string_view name, std::string_view where = "") const;
    const UiPanelStyle& Panel(std::string_view name, std::string_view where = "") const;
    const UiButtonStyle& Button(std::string_view name, std::string_view where = "") const;
    engine::Color Card(std::string_view name, std::string_view where = "") const;

    // Different for every theme read in the run, so what was made from one theme can tell it is stale.
    std::uint64_t Generation() const { return generation_; }

    // Registers the theme's shared generated textures that are not registered yet.
    void RegisterTextures() const;

    // A colour written in a theme or layout file: a palette name, [r, g, b(, a)] or "#RRGGBB(AA)".
    // Null when it is none of these (an unknown name counts as none).
    std::optional<engine::Color> ParseColor(const nlohmann::json& value) const;

private:
    std::map<std::string, engine::Color, std::less<>> palette_;
    std::map<std::string, int, std::less<>> type_;
    std::map<std::string, UiPanelStyle, std::less<>> panels_;
    std::map<std::string, UiButtonStyle, std::less<>> buttons_;
    std::map<std::string, engine::Color, std::less<>> cards_;
    std::shared_ptr<const nlohmann::json> textures_;
    bool read_ = false;  // from a theme file
    std::uint64_t generation_ = 0;
};

// A colour literal, without palette names: [r, g, b(, a)] or "#RRGGBB(AA)".
std::optional<engine::Color> ParseColorLiteral(const nlohmann::json& value);

}  // namespace Corvane::UI
