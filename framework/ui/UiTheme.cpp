/*
 * Turns a theme document into maps of colours, sizes and styles, and answers lookups from them by
 * name. FromJson fills the palette first, because panels, buttons and cards resolve their colour
 * names through it; an entry whose colour or size is rejected is logged and left out while the
 * others stay. Current keeps one static theme and rebuilds it when the cached document is another
 * object, so a style reference taken from it holds only until that rebuild.
 */
#include "framework/ui/UiTheme.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/ui/UiGeneratedTextures.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>

namespace Corvane::UI {

namespace {

using nlohmann::json;

// Reads the two hex digits that start at `at`; the caller makes sure both exist. "ff" gives 15 *
// 16 + 15 = 255.
std::optional<int> HexByte(std::string_view text, std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return value;
}

std::optional<engine::Color> ParseHex(std::string_view text) {
    // The length includes the '#', which ParseColorLiteral has checked: 7 for RGB, 9 with alpha.
    // With 7 the loop below runs for i = 0 to 2 and alpha keeps its 1, so "#FF8000" becomes about
    // (1, 0.502, 0, 1).
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto byte = HexByte(text, 1 + i * 2);
        if (!byte) return std::nullopt;
        channels[i] = static_cast<float>(*byte) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Channels are taken as written, without clamping to 0..1; with three numbers alpha stays 1.
std::optional<engine::Color> ParseArray(const json& value) {
    if (value.size() < 3 || value.size() > 4) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return std::nullopt;
        channels[i] = value[i].get<float>();
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Without a theme file every name takes its default; that was warned about once.
template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name, std::string_view what, std::string_view where, bool read) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string
    // first.
    if (auto it = map.find(name); it != map.end()) return &it->second;
    if (read) engine::Log::Error("{}: unknown theme {} '{}'", where.empty() ? UiTheme::kPath : where, what, name);
    return nullptr;
}

void LogBadEntry(std::string_view file, std::string_view section, std::string_view name) {
    engine::Log::Error("{}: {} '{}' does not parse, left out", file, section, name);
}

}  // namespace

std::optional<engine::Color> ParseColorLiteral(const json& value) {
    if (value.is_array()) return ParseArray(value);
    if (value.is_string() && value.get_ref<const std::string&>().starts_with('#')) return ParseHex(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<engine::Color> UiTheme::ParseColor(const json& value) const {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The palette is tried before the literal forms, so a palette name that begins with '#'
        // wins over its reading as hex.
        if (auto it = palette_.find(text); it != palette_.end()) return it->second;
    }
    return ParseColorLiteral(value);
}

namespace {

// Reads the shared fields of a panel or button style; false when a colour does not parse.
bool ReadPanelStyle(const UiTheme& theme, const json& entry, UiPanelStyle& style) {
    if (!entry.is_object()) return false;
    if (entry.contains("fill")) {
        auto fill = theme.ParseColor(entry["fill"]);
        if (!fill) return false;
        style.fill = *fill;
    }
    if (entry.contains("border")) {
        style.border = theme.ParseColor(entry["border"]);
        if (!style.border) return false;
    }
    // A border colour without a width gets a width of 4. A width without a colour is kept, but the
    // border stays empty.
    style.borderWidth = entry.value("borderWidth", style.border ? 4.0f : 0.0f);
    style.radius = entry.value("radius", 0.0f);
    return style.borderWidth >= 0 && style.radius >= 0;
}

// On false the style may be half filled, so the caller must discard it, as FromJson does with its
// local one.
bool ReadButtonStyle(const UiTheme& theme, const json& entry, UiButtonStyle& style) {
    if (!ReadPanelStyle(theme, entry, style)) return false;
    for (auto [key, colour] : {std::pair{"pressed", &style.pressed}, std::pair{"grey", &style.grey}}) {
        // A tint that is left out keeps the default from UiButtonStyle.
        if (!entry.contains(key)) continue;
        auto parsed = theme.ParseColor(entry[key]);
        if (!parsed) return false;
        *colour = *parsed;
    }
    return true;
}

}  // namespace

UiTheme UiTheme::FromJson(const json& document, std::string_view file) {
    static std::uint64_t themesRead = 0;
    UiTheme theme;
    theme.read_ = true;
    // Counts from 1, which leaves 0 to a theme made without a document. It is set before the
    // object check, so a malformed document gets its own number too.
    theme.generation_ = ++themesRead;
    if (!document.is_object()) {
        engine::Log::Error("{}: not a theme object", file);
        return theme;
    }
    // Static because the lambda below returns a reference to it. A section that is missing or not
    // an object reads as empty, without a log line.
    static const json kNone = json::object();
    auto section = [&document](const char* name) -> const json& {
        return document.contains(name) && document[name].is_object() ? document[name] : kNone;
    };
    for (const auto& [name, value] : section("palette").items()) {
        // Only literals are accepted here: a palette entry cannot name another one, so the order
        // of entries has no effect.
        if (auto colour = ParseColorLiteral(value)) theme.palette_[name] = *colour;
        else LogBadEntry(file, "colour", name);
    }
    for (const auto& [name, value] : section("type").items()) {
        // The size must be a positive whole number: 40 passes, while 0 and 40.0 are rejected.
        if (value.is_number_integer() && value.get<int>() > 0) theme.type_[name] = value.get<int>();
        else LogBadEntry(file, "type size", name);
    }
    for (const auto& [name, value] : section("panels").items()) {
        UiPanelStyle style;
        if (ReadPanelStyle(theme, value, style)) theme.panels_[name] = style;
        else LogBadEntry(file, "panel style", name);
    }
    for (const auto& [name, value] : section("buttons").items()) {
        UiButtonStyle style;
        if (ReadButtonStyle(theme, value, style)) theme.buttons_[name] = style;
        else LogBadEntry(file, "button style", name);
    }
    for (const auto& [name, value] : section("cards").items()) {
        // Unlike the palette, cards go through ParseColor, so they may use the palette names read
        // above.
        if (auto colour = theme.ParseColor(value)) theme.cards_[name] = *colour;
        else LogBadEntry(file, "card colour", name);
    }
    // A copy, so the theme can register its textures after the document is gone.
    if (document.contains("textures")) theme.textures_ = std::make_shared<const json>(document["textures"]);
    return theme;
}

void UiTheme::RegisterTextures() const {
    if (textures_) RegisterGeneratedTextures(*textures_, kPath, *this);
}

const UiTheme& UiTheme::Current() {
    // Re-read only when the cached document changes (tests clear the resource cache).
    static std::shared_ptr<const json> source;
    static UiTheme theme;
    static bool read = false;
    // A missing theme is left to the defaults with a warning: tools and tests run without one.
    std::shared_ptr<const json> document;
    if (engine::Resources::Resolve(kPath, ".json")) document = engine::Resources::LoadJson(kPath);
    // read is false only until the first call has finished, so a missing file is warned about
    // once.
    if (!document && !read) engine::Log::Warning("{} not found, screens take the default look", kPath);
    // Compares pointers, not contents. source keeps the old document alive, so a reloaded one
    // cannot get the same address and pass for unchanged. read covers the first call, when both
    // pointers may be null.
    if (!read || document != source) {
        source = document;
        // The empty theme has read_ false, which keeps Lookup silent about every name.
        theme = document ? FromJson(*document, kPath) : UiTheme{};
        read = true;
    }
    return theme;
}

engine::Color UiTheme::Color(std::string_view name, std::string_view where) const {
    const auto* found = Lookup(palette_, name, "colour", where, read_);
    return found ? *found : engine::Color::White();
}

int UiTheme::FontSize(std::string_view name, std::string_view where) const {
    const auto* found = Lookup(type_, name, "type size", where, read_);
    return found ? *found : kDefaultFontSize;
}

const UiPanelStyle& UiTheme::Panel(std::string_view name, std::string_view where) const {
    // Static because a reference to it is returned; a style that is found lives in the theme's own
    // map instead.
    static const UiPanelStyle fallback;
    const auto* found = Lookup(panels_, name, "panel style", where, read_);
    return found ? *found : fallback;
}

const UiButtonStyle& UiTheme::Button(std::string_view name, std::string_view where) const {
    static const UiButtonStyle fallback;
    const auto* found = Lookup(buttons_, name, "button style", where, read_);
    return found ? *found : fallback;
}

engine::Color UiTheme::Card(std::string_view name, std::string_view where) const {
    const auto* found = Lookup(cards_, name, "card colour", where, read_);
    return found ? *found : engine::Color::White();
}

}  // namespace Corvane::UI
