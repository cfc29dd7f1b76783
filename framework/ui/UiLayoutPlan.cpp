/*
 * Turns a layout document into a plan of plain records, without making any objects. ReadLayout
 * checks the document, then a Reader walks down from "root": it lays a used part under the
 * element's own fields, checks the result, and hands it to the Read... helpers, which fill one
 * UiElementPlan through an ElementReader. Children are read last, so an element that fails its
 * checks takes its whole subtree with it while its siblings stay. Faults are logged and replaced
 * by defaults where possible. At the end the tree is numbered depth-first and its paths are sorted
 * into an index.
 */
#include "framework/ui/UiLayoutPlan.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/ui/UiBehaviours.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTheme.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Corvane::UI {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::TextAnchor;
using nlohmann::json;

// The array length has to match the number of entries: a spare slot would hold an empty name,
// which an empty "kind" would then match.
constexpr std::array<std::pair<std::string_view, UiKind>, 10> kKinds{{
    {"group", UiKind::Group}, {"panel", UiKind::Panel}, {"image", UiKind::Image}, {"shape", UiKind::Shape}, {"label", UiKind::Label},
    {"button", UiKind::Button}, {"layout", UiKind::Layout}, {"scrollgrid", UiKind::ScrollGrid}, {"mask", UiKind::Mask}, {"slot", UiKind::Slot},
}};

// Shared by a label's "align" and a line-up's "childAlign"; a bare "left" or "top" means centred
// on the other axis.
constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAlignments{{
    {"topleft", TextAnchor::UpperLeft}, {"top", TextAnchor::UpperCenter}, {"topright", TextAnchor::UpperRight},
    {"left", TextAnchor::MiddleLeft}, {"center", TextAnchor::MiddleCenter}, {"right", TextAnchor::MiddleRight},
    {"bottomleft", TextAnchor::LowerLeft}, {"bottom", TextAnchor::LowerCenter}, {"bottomright", TextAnchor::LowerRight},
}};

// Limits a chain in which a part's own top element uses another part, so a part that names itself
// there ends with a log line instead of endless recursion.
constexpr int kMostNestedParts = 8;

// Linear search, enough for these short tables. The decltype names the pair's declared value type,
// so the result holds a copy and not a reference into the table.
template <typename Table>
auto FindIn(const Table& table, std::string_view name) -> std::optional<decltype(table[0].second)> {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

// Looks just for numbers below zero, so [0, 40] passes and [-1, 40] does not. A size of the wrong
// shape also passes here and is logged later by Vec2, which leaves the size unset.
bool NegativeSize(const json& element) {
    auto it = element.find("size");
    if (it == element.end()) return false;
    const json& size = *it;
    return size.is_array() && std::any_of(size.begin(), size.end(), [](const json& v) { return v.is_number() && v.get<float>() < 0; });
}

// Decides which kinds read the texture fields and which may keep a rim.
bool DrawsImage(UiKind kind) { return kind == UiKind::Panel || kind == UiKind::Image || kind == UiKind::Shape || kind == UiKind::Button; }

// One element's fields, read with the file and path at hand for the log lines.
class ElementReader {
public:
    // Keeps references to the element and the theme, so both must outlive the reader; for a placed
    // part the element is the merged copy local to Reader::Read.
    ElementReader(const json& element, std::string_view file, std::string path, const UiTheme& theme)
        : e_(element), file_(file), path_(std::move(path)), theme_(theme) {}

    const std::string& path() const { return path_; }
    bool Has(const char* key) const { return e_.contains(key); }
    // The key must exist, since indexing a const json object with an absent key is undefined;
    // callers ask Has first.
    const json& Raw(const char* key) const { return e_[key]; }

    void Bad(std::string_view what) const { engine::Log::Error("{}: element '{}' {}", file_, path_, what); }

    // An absent key gives the fallback silently, while a value that does not convert is logged and
    // then gives the same fallback, so one bad field does not cost the whole element.
    template <typename T>
    T Value(const char* key, T fallback) const {
        if (!e_.contains(key)) return fallback;
        try {
            return e_[key].get<T>();
        } catch (const json::exception&) {
            Bad(std::string("has a wrong '") + key + "'");
            return fallback;
        }
    }
    std::string Text(const char* key, std::string fallback = "") const { return Value<std::string>(key, std::move(fallback)); }

    // Gives nothing both for an absent key and for a wrong value, but logs the second. Exactly two
    // numbers are accepted.
    std::optional<Vector2> Vec2(const char* key) const {
        if (!e_.contains(key)) return std::nullopt;
        const json& v = e_[key];
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return Vector2{v[0].get<float>(), v[1].get<float>()};
        Bad(std::string("has a wrong '") + key + "'");
        return std::nullopt;
    }
    Vector2 Vec2(const char* key, Vector2 fallback) const { return Vec2(key).value_or(fallback); }

    // A colour field: a theme name (unknown names log and give white) or a literal.
    std::optional<Color> ColorOf(const char* key) const {
        if (!e_.contains(key)) return std::nullopt;
        const json& v = e_[key];
        if (auto colour = theme_.ParseColor(v)) return colour;
        // A string that did not parse and has no '#' is taken for a theme name. One with '#' is a
        // malformed literal, such as "#12", and falls through to the log line below.
        if (v.is_string() && !v.get_ref<const std::string&>().starts_with('#')) return theme_.Color(v.get<std::string>(), Where());
        Bad(std::string("has a wrong '") + key + "'");
        return std::nullopt;
    }

    // A string is looked up among the theme's type sizes; a number has to be above zero, and a
    // fraction is cut off, so 24.7 gives 24.
    int FontSize(int fallback) const {
        if (!e_.contains("fontSize")) return fallback;
        const json& v = e_["fontSize"];
        if (v.is_string()) return theme_.FontSize(v.get<std::string>(), Where());
        if (v.is_number() && v.get<float>() > 0) return v.get<int>();
        Bad("has a wrong 'fontSize'");
        return fallback;
    }

    std::string Where() const { return std::string(file_) + ": element '" + path_ + "'"; }
    const UiTheme& theme() const { return theme_; }

private:
    const json& e_;
    std::string_view file_;
    std::string path_;
    const UiTheme& theme_;
};

// Layers the look from general to specific: the style first, then the element's own fields over
// it. Reading the style later would overwrite what the element asked for.
void ReadLook(const ElementReader& r, UiElementPlan& e) {
    std::string style = r.Text("style");
    if (!style.empty()) {
        const UiPanelStyle& base = e.kind == UiKind::Button ? r.theme().Button(style, r.Where()) : r.theme().Panel(style, r.Where());
        e.fill = base.fill;
        e.radius = base.radius;
        e.border = base.border;
        e.borderWidth = base.borderWidth;
        // Tints are taken just from a style the theme really has; an unknown name leaves
        // buttonTints unset.
        if (e.kind == UiKind::Button && r.theme().HasButton(style)) {
            const UiButtonStyle& button = r.theme().Button(style);
            e.buttonTints = std::pair{button.pressed, button.grey};
        }
    }
    if (auto fill = r.ColorOf("color")) e.fill = *fill;
    // Comes after the colour so that it replaces the alpha of whichever fill won, from the style
    // or from "color".
    if (r.Has("alpha")) e.fill.a = r.Value("alpha", e.fill.a);
    e.radius = r.Value("radius", e.radius);
    if (auto border = r.ColorOf("border")) e.border = border;
    // A rim without a width would not show, so a border colour over a width of 0 gets 4 units; a
    // width from the style is kept, and an explicit "borderWidth" wins over both.
    e.borderWidth = r.Value("borderWidth", e.border && e.borderWidth == 0 ? 4.0f : e.borderWidth);
    // Kinds that draw no image drop the rim, even when a style or a "border" field gave one.
    if (!DrawsImage(e.kind)) e.border.reset();
}

void ReadPlace(const ElementReader& r, UiElementPlan& e) {
    e.stretch = r.Value("stretch", false);
    if (r.Has("inset")) {
        // A single number goes to all four sides: 20 becomes 20, 20, 20, 20. A list needs at least
        // four numbers, otherwise it is logged and the default inset stays.
        if (r.Raw("inset").is_number()) e.inset.fill(r.Raw("inset").get<float>());
        else e.inset = r.Value("inset", e.inset);
    }
    // "anchor" serves as the default of both corners, and either can be overridden alone: "anchor"
    // [0, 1] with "anchorMax" [1, 1] spans the parent's top edge.
    Vector2 anchor = r.Vec2("anchor", {0.5f, 0.5f});
    e.anchorMin = r.Vec2("anchorMin", anchor);
    e.anchorMax = r.Vec2("anchorMax", anchor);
    e.pivot = r.Vec2("pivot", {0.5f, 0.5f});
    // Left unset when absent, so a missing size can be told apart from a size of zero.
    e.size = r.Vec2("size");
    e.offset = r.Vec2("offset", {0, 0});
}

void ReadImage(const ElementReader& r, UiElementPlan& e) {
    e.texture = r.Text("texture");
    e.preserveAspect = r.Value("preserveAspect", false);
    std::string fill = r.Text("fill");
    using engine::ui::FillMethod;
    using engine::ui::OriginHorizontal;
    using engine::ui::OriginVertical;
    // Without "fill" the image stays unfilled. Otherwise the pair holds the fill method and its
    // origin as an int, whose meaning depends on the method.
    if (fill.empty()) return;
    if (fill == "left" || fill == "right")
        e.filled = std::pair{FillMethod::Horizontal, static_cast<int>(fill == "left" ? OriginHorizontal::Left : OriginHorizontal::Right)};
    else if (fill == "bottom" || fill == "top")
        e.filled = std::pair{FillMethod::Vertical, static_cast<int>(fill == "bottom" ? OriginVertical::Bottom : OriginVertical::Top)};
    else if (fill == "radial")
        e.filled = std::pair{FillMethod::Radial360, 0};
    else
        r.Bad("has a wrong 'fill'");
}

void ReadText(const ElementReader& r, UiElementPlan& e) {
    e.text = r.Text("text");
    e.fontSize = r.FontSize(UiTheme::kDefaultFontSize);
    e.bold = r.Value("bold", true);
    e.wrap = r.Value("wrap", true);
    if (auto anchor = FindIn(kAlignments, r.Text("align", "center"))) e.align = *anchor;
    else r.Bad("has a wrong 'align'");
    if (!r.Has("shadow")) return;
    const json& shadowField = r.Raw("shadow");
    // The drop is the number itself, or the object's "offset", or 6 units when neither is given:
    // "shadow": 3 drops 3, and "shadow": {} drops 6.
    float drop = shadowField.is_number() ? shadowField.get<float>() : shadowField.is_object() ? shadowField.value("offset", 6.0f) : 6.0f;
    Color color = r.theme().HasColor("shadow") ? r.theme().Color("shadow") : Color{0, 0, 0, 0.55f};
    if (shadowField.is_object() && shadowField.contains("color"))
        color = r.theme().ParseColor(shadowField["color"]).value_or(r.theme().Color(shadowField.value("color", ""), r.Where()));
    e.shadow = std::pair{drop, color};
}

void ReadLineUp(const ElementReader& r, UiElementPlan& e) {
    // A scroll grid is laid out as a grid whatever its "layout" field says; a plain layout without
    // the field is vertical.
    std::string type = e.kind == UiKind::ScrollGrid ? "grid" : r.Text("layout", "vertical");
    if (type == "grid") e.lineUp = UiLineUp::Grid;
    else if (type == "horizontal") e.lineUp = UiLineUp::Horizontal;
    else if (type == "vertical") e.lineUp = UiLineUp::Vertical;
    else {
        r.Bad("has a wrong 'layout', lined up horizontally");
        e.lineUp = UiLineUp::Horizontal;
    }
    // "spacing" has two shapes: a number for rows and columns here, and a pair for grids below.
    // The type check keeps a grid's pair from being logged as a wrong number.
    if (r.Has("spacing") && r.Raw("spacing").is_number()) e.spacing = r.Value("spacing", 0.0f);
    e.cellSize = r.Vec2("cellSize", e.cellSize);
    if (e.lineUp == UiLineUp::Grid) {
        e.gridSpacing = r.Vec2("spacing", e.gridSpacing);
        e.spacing = 0;
    }
    // Negative counts become 0, the same value as when "columns" is left out.
    e.columns = std::max(0, r.Value("columns", 0));
    auto padding = r.Value("padding", std::array<float, 4>{});
    e.padding = {padding[0], padding[1], padding[2], padding[3]};
    if (auto anchor = FindIn(kAlignments, r.Text("childAlign", "topleft"))) e.childAlign = *anchor;
    e.horizontalScroll = r.Value("horizontal", false);
}

void ReadBehaviours(const ElementReader& r, UiElementPlan& e) {
    if (!r.Has("behaviours")) return;
    const json& named = r.Raw("behaviours");
    if (!named.is_object()) return r.Bad("has behaviours that are not an object");
    for (const auto& [name, fields] : named.items()) {
        if (fields.is_null()) continue;  // a placed part turns one of its behaviours off with null
        // Names are checked while the plan is read, so an unknown one is logged here and never
        // enters the plan.
        if (UiBehaviours::Has(name)) e.behaviours.emplace_back(name, fields);
        else r.Bad("has an unknown behaviour '" + name + "'");
    }
}

// Children written under "add" go after the part's own.
void AddChildren(json& element, const json& more) {
    if (!more.is_array()) return;
    json& children = element["children"];
    if (!children.is_array()) children = json::array();
    for (const json& child : more) children.push_back(child);
}

class Reader {
public:
    Reader(const json& document, std::string_view file, const UiTheme& theme) : document_(document), file_(file), theme_(theme) {}

    // Reads one element and, through recursion, its subtree; gives nothing when the element has to
    // be skipped. Parts are resolved as the walk reaches them, so a child that uses a part is
    // merged on its own turn.
    std::optional<UiElementPlan> Read(const json& raw, const std::string& parentPath, bool isRoot, int depth) {
        std::string guess = raw.is_object() && raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "?";
        // The root's path is empty, which makes paths start below it: ButtonOk inside Panel is
        // "Panel/ButtonOk", without the root's name. Log lines use the root's name instead.
        std::string path = isRoot ? "" : parentPath.empty() ? guess : parentPath + "/" + guess;
        std::string where = path.empty() ? guess : path;
        json merged;
        bool usesPart = raw.is_object() && raw.contains("use");
        if (usesPart) merged = Resolve(raw, where, depth);
        // Elements without a part are read in place, without a copy. A merged one lives in the
        // local above, which has to stay alive until the children have been read.
        const json& element = usesPart ? merged : raw;
        ElementReader r(element, file_, where, theme_);
        if (!element.is_object()) return Skip(r, "is not an object");
        UiElementPlan e;
        e.name = r.Text("name");
        e.path = path;
        // Checked after merging, so a name supplied by the part counts.
        if (e.name.empty()) return Skip(r, "has no name");
        auto kind = FindIn(kKinds, r.Text("kind", "group"));
        if (!kind) return Skip(r, "has an unknown kind");
        e.kind = *kind;
        if (NegativeSize(element)) return Skip(r, "has a negative size");

        ReadPlace(r, e);
        ReadLook(r, e);
        e.raycast = r.Value("raycast", e.kind == UiKind::Panel || e.kind == UiKind::Button);
        e.active = r.Value("active", true);
        if (DrawsImage(e.kind)) ReadImage(r, e);
        if (e.kind == UiKind::Label) ReadText(r, e);
        if (e.kind == UiKind::Layout || e.kind == UiKind::ScrollGrid) ReadLineUp(r, e);
        ReadBehaviours(r, e);
        if (element.contains("children")) {
            if (!element["children"].is_array()) r.Bad("has children that are not a list");
            else
                for (const json& child : element["children"])
                    if (auto read = Read(child, path, false, depth)) e.children.push_back(std::move(*read));
        }
        return e;
    }

private:
    static std::optional<UiElementPlan> Skip(const ElementReader& r, std::string_view why) {
        r.Bad(std::string(why) + ", skipped");
        return std::nullopt;
    }

    // The element with a used part underneath its own fields.
    json Resolve(const json& element, const std::string& where, int depth) {
        if (!element.is_object() || !element.contains("use")) return element;
        const json& use = element["use"];
        const json* part = use.is_string() ? FindPart(use.get<std::string>()) : nullptr;
        // A chain that is too deep is treated like an unknown part: one log line, and the element
        // carries on with its own fields alone.
        if (!part || depth >= kMostNestedParts) {
            engine::Log::Error("{}: element '{}' uses an unknown part", file_, where);
            json plain = element;
            plain.erase("use");
            return plain;
        }
        json merged = Resolve(*part, where, depth + 1);
        if (!merged.is_object()) return merged;
        // Behaviours are merged by name, one level deep: over a part with "pulse" and "flash", {
        // "pulse": null } keeps "flash" and leaves a null that ReadBehaviours passes over. A
        // behaviour given again replaces its old fields as a whole.
        for (const auto& [key, value] : element.items())
            if (key == "behaviours" && value.is_object() && merged.contains(key) && merged[key].is_object()) merged[key].update(value);
            else if (key != "use" && key != "set" && key != "add") merged[key] = value;
        if (element.contains("add")) AddChildren(merged, element["add"]);
        if (element.contains("set") && element["set"].is_object())
            for (const auto& [path, fields] : element["set"].items()) Patch(merged, path, fields, where);
        return merged;
    }

    // The file's own part of that name, else the kit's.
    const json* FindPart(const std::string& name) {
        if (const json* own = PartIn(document_, name)) return own;
        // Loaded at the first name the file itself does not have, so a layout that needs no kit
        // part does not ask for the kit.
        if (!kit_) kit_ = engine::Resources::LoadJson(UiLayout::kKitPath);
        return kit_ ? PartIn(*kit_, name) : nullptr;
    }

    static const json* PartIn(const json& document, const std::string& name) {
        if (!document.is_object() || !document.contains("parts") || !document["parts"].is_object()) return nullptr;
        const json& parts = document["parts"];
        return parts.contains(name) ? &parts[name] : nullptr;
    }

    // Lays fields over the element at a path inside a part's tree.
    void Patch(json& tree, const std::string& path, const json& fields, const std::string& where) {
        json* at = &tree;
        std::size_t start = 0;
        // Takes one name per turn: "Panel/TitleBar" looks for Panel among the tree's children,
        // then for TitleBar among Panel's. A step that finds nothing leaves null and ends the
        // walk.
        while (at && start <= path.size()) {
            std::size_t slash = path.find('/', start);
            std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            json* next = nullptr;
            if (at->contains("children") && (*at)["children"].is_array())
                for (json& child : (*at)["children"])
                    if (child.is_object() && child.value("name", "") == step) next = &child;
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (!at || !fields.is_object()) {
            engine::Log::Error("{}: element '{}' sets '{}', which its part has not", file_, where, path);
            return;
        }
        // Values replace the old ones whole, "children" included; "add" is held back and applied
        // afterwards, so it appends to the replaced list.
        for (const auto& [key, value] : fields.items())
            if (key != "add") (*at)[key] = value;
        if (fields.contains("add")) AddChildren(*at, fields["add"]);
    }

    const json& document_;
    std::string_view file_;
    const UiTheme& theme_;
    std::shared_ptr<const json> kit_;
};

}  // namespace

namespace {

// Numbers elements before their children, in order: a root with A (holding B) and C gives 0, 1, 2,
// 3. UiLayoutView keeps its objects in the same depth-first order, so the two must change
// together. The root has no path and stays out of the index.
void IndexElements(const UiElementPlan& element, UiLayoutPlan& layout) {
    int place = layout.count++;
    if (place > 0) layout.index.emplace_back(element.path, place);
    for (const UiElementPlan& child : element.children) IndexElements(child, layout);
}

}  // namespace

// Never gives null: a document that is no object, or has no usable root, yields a plan with its
// file name and an empty root, which callers have to check for.
std::shared_ptr<const UiLayoutPlan> ReadLayout(const json& document, std::string_view file, const UiTheme& theme) {
    auto layout = std::make_shared<UiLayoutPlan>();
    layout->file = std::string(file);
    if (!document.is_object()) {
        engine::Log::Error("{}: not a layout object", file);
        return layout;
    }
    // Taken before the root is checked, so a layout without a root still carries its textures.
    if (document.contains("textures") && document["textures"].is_object()) layout->textures = document["textures"];
    if (!document.contains("root")) {
        engine::Log::Error("{}: no 'root' element", file);
        return layout;
    }
    layout->root = Reader(document, file, theme).Read(document["root"], "", true, 0);
    if (layout->root) IndexElements(*layout->root, *layout);
    // A path given twice finds the first element with it.
    std::stable_sort(layout->index.begin(), layout->index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return layout;
}

}  // namespace Corvane::UI
