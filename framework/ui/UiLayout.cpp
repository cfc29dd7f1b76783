#include "framework/ui/UiLayout.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiGeneratedTextures.h"
#include "framework/ui/UiTheme.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace Corvane::UI {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;
using nlohmann::json;

engine::GameObject* UiLayoutView::Find(std::string_view path) const {
    if (auto it = elements_.find(path); it != elements_.end() && it->second) return it->second;
    LogMissing(path, "is missing");
    return nullptr;
}

void UiLayoutView::LogMissing(std::string_view path, std::string_view what) const {
    engine::Log::Error("{}: element '{}' {}", file_, path, what);
}

namespace {

enum class Kind { Group, Panel, Image, Shape, Label, Button, Layout, ScrollGrid, Mask, Slot };

constexpr std::array<std::pair<std::string_view, Kind>, 10> kKinds{{
    {"group", Kind::Group}, {"panel", Kind::Panel}, {"image", Kind::Image}, {"shape", Kind::Shape}, {"label", Kind::Label},
    {"button", Kind::Button}, {"layout", Kind::Layout}, {"scrollgrid", Kind::ScrollGrid}, {"mask", Kind::Mask}, {"slot", Kind::Slot},
}};

constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAlignments{{
    {"topleft", TextAnchor::UpperLeft}, {"top", TextAnchor::UpperCenter}, {"topright", TextAnchor::UpperRight},
    {"left", TextAnchor::MiddleLeft}, {"center", TextAnchor::MiddleCenter}, {"right", TextAnchor::MiddleRight},
    {"bottomleft", TextAnchor::LowerLeft}, {"bottom", TextAnchor::LowerCenter}, {"bottomright", TextAnchor::LowerRight},
}};

constexpr int kMostNestedParts = 8;

template <typename Table>
auto FindIn(const Table& table, std::string_view name) -> std::optional<decltype(table[0].second)> {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

bool NegativeSize(const json& element) {
    const json& size = element.value("size", json());
    return size.is_array() && std::any_of(size.begin(), size.end(), [](const json& v) { return v.is_number() && v.get<float>() < 0; });
}

bool DrawsImage(Kind kind) { return kind == Kind::Panel || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Button; }

// One element's fields, read with the file and path at hand for the log lines.
class ElementReader {
public:
    ElementReader(const json& element, std::string_view file, std::string path, const UiTheme& theme)
        : e_(element), file_(file), path_(std::move(path)), theme_(theme) {}

    const std::string& path() const { return path_; }
    bool Has(const char* key) const { return e_.contains(key); }
    const json& Raw(const char* key) const { return e_[key]; }

    void Bad(std::string_view what) const { engine::Log::Error("{}: element '{}' {}", file_, path_, what); }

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
        if (v.is_string() && !v.get_ref<const std::string&>().starts_with('#')) return theme_.Color(v.get<std::string>(), Where());
        Bad(std::string("has a wrong '") + key + "'");
        return std::nullopt;
    }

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

// The fill, corners and rim an image gets from its style and its own fields.
struct Look {
    Color fill = Color::White();
    float radius = 0;
    std::optional<Color> border;
    float borderWidth = 0;
};

Look LookOf(const ElementReader& r, Kind kind) {
    Look look;
    std::string style = r.Text("style");
    const UiPanelStyle* base = nullptr;
    if (!style.empty()) base = kind == Kind::Button ? &r.theme().Button(style, r.Where()) : &r.theme().Panel(style, r.Where());
    if (base) look = {base->fill, base->radius, base->border, base->borderWidth};
    if (auto fill = r.ColorOf("color")) look.fill = *fill;
    if (r.Has("alpha")) look.fill.a = r.Value("alpha", look.fill.a);
    look.radius = r.Value("radius", look.radius);
    if (auto border = r.ColorOf("border")) look.border = border;
    look.borderWidth = r.Value("borderWidth", look.border && look.borderWidth == 0 ? 4.0f : look.borderWidth);
    return look;
}

void Place(RectTransform* rt, const ElementReader& r) {
    if (r.Value("stretch", false)) {
        rt->StretchToParent();
        std::array<float, 4> inset{};
        if (r.Has("inset")) {
            if (r.Raw("inset").is_number()) inset.fill(r.Raw("inset").get<float>());
            else inset = r.Value("inset", inset);
        }
        rt->SetOffsetMin({inset[0], inset[1]});
        rt->SetOffsetMax({-inset[2], -inset[3]});
        return;
    }
    Vector2 anchor = r.Vec2("anchor", {0.5f, 0.5f});
    rt->anchorMin = r.Vec2("anchorMin", anchor);
    rt->anchorMax = r.Vec2("anchorMax", anchor);
    rt->pivot = r.Vec2("pivot", {0.5f, 0.5f});
    rt->sizeDelta = r.Vec2("size", rt->sizeDelta);
    rt->SetAnchoredPosition(r.Vec2("offset", {0, 0}));
}

// A copy of the element's rectangle grown by `grow` on every side, for rims and shadows placed before it.
void PlaceAround(RectTransform* rt, const RectTransform* of, float grow, Vector2 shift) {
    rt->anchorMin = of->anchorMin;
    rt->anchorMax = of->anchorMax;
    rt->pivot = of->pivot;
    rt->sizeDelta = of->sizeDelta + Vector2{2 * grow, 2 * grow};
    Vector2 keep{(2 * of->pivot.x - 1) * grow, (2 * of->pivot.y - 1) * grow};
    rt->SetAnchoredPosition(of->anchoredPosition() + keep + shift);
}

Image* AddImage(GameObject* object, const ElementReader& r, const Look& look, bool raycast) {
    auto* image = object->AddComponent<Image>();
    image->color = look.fill;
    image->cornerRadius = look.radius;
    image->sprite.texture = r.Text("texture");
    image->preserveAspect = r.Value("preserveAspect", false);
    image->raycastTarget = raycast;
    std::string fill = r.Text("fill");
    if (fill.empty()) return image;
    using engine::ui::FillMethod;
    image->type = engine::ui::ImageType::Filled;
    if (fill == "left" || fill == "right") {
        image->fillMethod = FillMethod::Horizontal;
        image->fillOrigin = static_cast<int>(fill == "left" ? engine::ui::OriginHorizontal::Left : engine::ui::OriginHorizontal::Right);
    } else if (fill == "bottom" || fill == "top") {
        image->fillMethod = FillMethod::Vertical;
        image->fillOrigin = static_cast<int>(fill == "bottom" ? engine::ui::OriginVertical::Bottom : engine::ui::OriginVertical::Top);
    } else if (fill == "radial") {
        image->fillMethod = FillMethod::Radial360;
    } else {
        r.Bad("has a wrong 'fill'");
        image->type = engine::ui::ImageType::Simple;
    }
    return image;
}

Text* AddText(GameObject* object, const ElementReader& r, Color color) {
    auto* label = object->AddComponent<Text>();
    label->text = r.Text("text");
    label->fontSize = r.FontSize(UiTheme::kDefaultFontSize);
    label->bold = r.Value("bold", true);
    label->color = color;
    std::string align = r.Text("align", "center");
    label->alignment = TextAnchor::MiddleCenter;
    if (auto anchor = FindIn(kAlignments, align)) label->alignment = *anchor;
    else r.Bad("has a wrong 'align'");
    label->wrap = r.Value("wrap", true);
    label->raycastTarget = r.Value("raycast", false);
    return label;
}

engine::ui::LayoutGroup* AddLayoutGroup(GameObject* object, const ElementReader& r, std::string_view type) {
    engine::ui::LayoutGroup* group = nullptr;
    if (type == "grid") {
        auto* grid = object->AddComponent<engine::ui::GridLayoutGroup>();
        grid->cellSize = r.Vec2("cellSize", grid->cellSize);
        grid->spacing = r.Vec2("spacing", grid->spacing);
        if (int columns = r.Value("columns", 0); columns > 0) {
            grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = columns;
        }
        group = grid;
    } else {
        engine::ui::HorizontalOrVerticalLayoutGroup* line = nullptr;
        if (type == "vertical") line = object->AddComponent<engine::ui::VerticalLayoutGroup>();
        else line = object->AddComponent<engine::ui::HorizontalLayoutGroup>();
        if (type != "vertical" && type != "horizontal") r.Bad("has a wrong 'layout', lined up horizontally");
        line->spacing = r.Value("spacing", 0.0f);
        group = line;
    }
    auto padding = r.Value("padding", std::array<float, 4>{});
    group->padding = {padding[0], padding[1], padding[2], padding[3]};
    if (auto anchor = FindIn(kAlignments, r.Text("childAlign", "topleft"))) group->childAlignment = *anchor;
    return group;
}

class Builder {
public:
    Builder(const json& document, std::string_view file, const UiSlotBuilders& slots, const UiTheme& theme)
        : document_(document), file_(file), slots_(slots), theme_(theme) {}

    GameObject* BuildRoot(engine::Transform* parent) {
        theme_.RegisterTextures();
        RegisterGeneratedTextures(document_.value("textures", json::object()), file_, theme_);
        if (!document_.contains("root")) {
            engine::Log::Error("{}: no 'root' element", file_);
            return EmptyRoot(parent);
        }
        GameObject* root = Build(document_["root"], parent, "", true, 0);
        return root ? root : EmptyRoot(parent);
    }

    std::map<std::string, GameObject*, std::less<>> TakeElements() { return std::move(elements_); }

private:
    GameObject* EmptyRoot(engine::Transform* parent) {
        std::string_view name = file_.substr(file_.find_last_of('/') + 1);
        GameObject* root = engine::CreateGameObject(std::string(name), parent);
        RectTransform::Ensure(root)->StretchToParent();
        return root;
    }

    // The element with a used part underneath its own fields.
    json Resolve(const json& element, const std::string& where, int depth) {
        if (!element.is_object() || !element.contains("use")) return element;
        const json& use = element["use"];
        const json* parts = document_.contains("parts") && document_["parts"].is_object() ? &document_["parts"] : nullptr;
        if (!use.is_string() || !parts || !parts->contains(use.get<std::string>()) || depth >= kMostNestedParts) {
            engine::Log::Error("{}: element '{}' uses an unknown part", file_, where);
            json plain = element;
            plain.erase("use");
            return plain;
        }
        json merged = Resolve((*parts)[use.get<std::string>()], where, depth + 1);
        if (!merged.is_object()) return merged;
        for (const auto& [key, value] : element.items())
            if (key != "use" && key != "set") merged[key] = value;
        if (element.contains("set") && element["set"].is_object())
            for (const auto& [path, fields] : element["set"].items()) Patch(merged, path, fields, where);
        return merged;
    }

    // Lays fields over the element at a path inside a part's tree.
    void Patch(json& tree, const std::string& path, const json& fields, const std::string& where) {
        json* at = &tree;
        std::size_t start = 0;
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
        for (const auto& [key, value] : fields.items()) (*at)[key] = value;
    }

    GameObject* Build(const json& raw, engine::Transform* parent, const std::string& parentPath, bool isRoot, int depth) {
        std::string guess = raw.is_object() && raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "?";
        std::string path = isRoot ? "" : parentPath.empty() ? guess : parentPath + "/" + guess;
        json element = Resolve(raw, path.empty() ? guess : path, depth);
        ElementReader r(element, file_, path.empty() ? guess : path, theme_);
        if (!element.is_object()) return Skip(r, "is not an object");
        std::string name = r.Text("name");
        if (name.empty()) return Skip(r, "has no name");
        auto kind = FindIn(kKinds, r.Text("kind", "group"));
        if (!kind) return Skip(r, "has an unknown kind");
        if (NegativeSize(element)) return Skip(r, "has a negative size");

        Look look = LookOf(r, *kind);
        bool raycast = r.Value("raycast", *kind == Kind::Panel || *kind == Kind::Button);
        GameObject* rim = look.border && DrawsImage(*kind) ? engine::CreateGameObject(name + "Border", parent) : nullptr;
        GameObject* shadow = *kind == Kind::Label && r.Has("shadow") ? engine::CreateGameObject(name + "Shadow", parent) : nullptr;
        GameObject* object = engine::CreateGameObject(name, parent);
        auto* rt = RectTransform::Ensure(object);
        Place(rt, r);
        if (rim) AddRim(rim, rt, look, raycast);
        GameObject* container = AddKind(object, *kind, r, look, raycast);
        if (shadow) AddShadow(shadow, rt, r);
        if (!isRoot) elements_.emplace(path, object);

        if (element.contains("children")) {
            if (!element["children"].is_array()) r.Bad("has children that are not a list");
            else
                for (const json& child : element["children"]) Build(child, container->transform(), path, false, depth);
        }
        if (*kind == Kind::ScrollGrid) FitContent(container);
        if (*kind == Kind::Slot) FillSlot(object, path);
        if (!r.Value("active", true)) object->SetActive(false);
        return object;
    }

    static GameObject* Skip(const ElementReader& r, std::string_view why) {
        r.Bad(std::string(why) + ", skipped");
        return nullptr;
    }

    void AddRim(GameObject* rim, const RectTransform* of, const Look& look, bool raycast) {
        PlaceAround(RectTransform::Ensure(rim), of, look.borderWidth, {});
        auto* image = rim->AddComponent<Image>();
        image->color = *look.border;
        image->cornerRadius = look.radius + look.borderWidth;
        image->raycastTarget = raycast;
    }

    void AddShadow(GameObject* shadow, const RectTransform* of, const ElementReader& r) {
        const json& spec = r.Raw("shadow");
        float drop = spec.is_number() ? spec.get<float>() : spec.is_object() ? spec.value("offset", 6.0f) : 6.0f;
        Color color = theme_.HasColor("shadow") ? theme_.Color("shadow") : Color{0, 0, 0, 0.55f};
        if (spec.is_object() && spec.contains("color")) color = theme_.ParseColor(spec["color"]).value_or(theme_.Color(spec.value("color", ""), r.Where()));
        PlaceAround(RectTransform::Ensure(shadow), of, 0, {drop, -drop});
        AddText(shadow, r, color);
    }

    // Adds the kind's components; returns the object its children go under.
    GameObject* AddKind(GameObject* object, Kind kind, const ElementReader& r, const Look& look, bool raycast) {
        switch (kind) {
            case Kind::Panel:
            case Kind::Image:
            case Kind::Shape: AddImage(object, r, look, raycast); break;
            case Kind::Label: AddText(object, r, r.ColorOf("color").value_or(Color::White())); break;
            case Kind::Button: {
                AddImage(object, r, look, raycast);
                auto* button = object->AddComponent<engine::ui::Button>();
                if (std::string style = r.Text("style"); theme_.HasButton(style)) {
                    const UiButtonStyle& s = theme_.Button(style);
                    button->colors.pressedColor = s.pressed;
                    button->colors.disabledColor = s.grey;
                }
                break;
            }
            case Kind::Layout: AddLayoutGroup(object, r, r.Text("layout", "vertical")); break;
            case Kind::ScrollGrid: return AddScrollGrid(object, r);
            case Kind::Mask: object->AddComponent<engine::ui::RectMask2D>(); break;
            case Kind::Group:
            case Kind::Slot: break;
        }
        return object;
    }

    // A clipped view that drags a grid of the element's children up and down.
    GameObject* AddScrollGrid(GameObject* object, const ElementReader& r) {
        object->AddComponent<engine::ui::RectMask2D>();
        auto* scroll = object->AddComponent<engine::ui::ScrollRect>();
        bool horizontal = r.Value("horizontal", false);
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        GameObject* content = engine::CreateGameObject("Content", object->transform());
        auto* rt = RectTransform::Ensure(content);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        rt->SetAnchoredPosition({0, 0});
        AddLayoutGroup(content, r, "grid");
        scroll->content = rt;
        return content;
    }

    static void FitContent(GameObject* content) {
        if (auto* grid = content->GetComponent<engine::ui::GridLayoutGroup>()) RectTransform::Ensure(content)->sizeDelta = grid->GetPreferredSize();
    }

    void FillSlot(GameObject* slot, const std::string& path) {
        if (auto it = slots_.find(path); it != slots_.end() && it->second) it->second(slot);
    }

    const json& document_;
    std::string_view file_;
    const UiSlotBuilders& slots_;
    const UiTheme& theme_;
    std::map<std::string, GameObject*, std::less<>> elements_;
};

}  // namespace

UiLayoutView UiLayout::Build(const json& document, std::string_view file, engine::Transform* parent, const UiSlotBuilders& slots,
                             const UiTheme& theme) {
    static const json kEmpty = json::object();
    Builder builder(document.is_object() ? document : kEmpty, file, slots, theme);
    if (!document.is_object()) engine::Log::Error("{}: not a layout object", file);
    GameObject* root = builder.BuildRoot(parent);
    return UiLayoutView(std::string(file), root, builder.TakeElements());
}

UiLayoutView UiLayout::Build(const json& document, std::string_view file, engine::Transform* parent, const UiSlotBuilders& slots) {
    return Build(document, file, parent, slots, UiTheme::Current());
}

UiLayoutView UiLayout::Build(std::string_view path, engine::Transform* parent, const UiSlotBuilders& slots) {
    auto document = engine::Resources::LoadJson(path);
    return Build(document ? *document : json(), path, parent, slots);
}

void UiLayout::RegisterScreen(std::string path, Binder binder, UiSlotBuilders slots) {
    engine::Resources::RegisterTemplate(path, [path, binder = std::move(binder), slots = std::move(slots)](engine::Transform* parent) {
        UiLayoutView view = Build(path, parent, slots);
        if (binder) binder(view);
        return view.root();
    });
}

}  // namespace Corvane::UI
