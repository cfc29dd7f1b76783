#pragma once
// Screens as data: builds a layout file (assets/UI/<Screen>.json, read once through Resources) into UI
// objects, in canvas units of the 1920 x 1080 reference, with colours, sizes and styles named in the theme
// (UiTheme.h). Screen code registers the layout as its template and binds its behaviour to elements it
// finds by path; a missing element or a bad entry logs one line naming the file and the element, and the
// screen builds without it.
//
// A screen, registered once at start:
//   UiLayout::RegisterScreen("UI/Popup/PolicyPopup", [](const UiLayoutView& view) {
//       auto* popup = view.root()->AddComponent<PolicyPopup>();
//       popup->ButtonOk = view.Get<engine::ui::Button>("Panel/ButtonOk");
//   });
//
// A layout file:
//   {
//     "textures": { "Generated/Glow": { "kind": "circle", "size": 256, "color": "white", "softness": 1 } },
//     "parts":    { "Row": { element } },          reusable subtrees, placed with "use"
//     "root":     { element }                      the screen itself, usually "stretch": true
//   }
// A part not in the file is looked up in the kit, assets/UI/Kit.json ({ "parts": { ... } }), the pieces
// every screen shares; a name found in neither logs one line. Kit parts name only textures of the theme or
// of the game, since the kit's own file is never built. The kit:
//   "Button"       a button with a stretched "Label"; grows while held (scaleOnTouch)
//   "SoundButton"  "Button" that also plays CLICK when clicked (for buttons whose code plays no sound)
//   "FlashButton"  "SoundButton" with a shine ("UIFlashFX", from "FlashShine") sweeping over it every 4 s
//   "PopupFrame"   a whole-screen popup: "Dim", then "Panel" (style popup) with "Panel/TitleBar/Title" and
//                  "Panel/CloseButton"; a popup places its content with "set": { "Panel": { "add": [...] } }
//   "ScrollGrid"   a three-column scroll grid of cards; the cards are its children
//   "Badge"        a red count dot ("Count") that pulses and hides at zero (UiBadge)
//   "Tabs", "Tab"  a row of tabs (UiTabs): each "Tab" button shows its "On" child while chosen
//   "TopBar"       the currency bar (gold, diamonds, event tokens and their top-up buttons)
// Generated textures are registered when the layout builds: "gradient" (size [w, h], "from", "to",
// "direction": "vertical" | "horizontal"), "circle" (size, color, softness), "ring" (size, band: the ring's
// share of the radius), "noise" (size [w, h], seed, cell, "from", "to"), "pile" (size [w, h], color, count:
// coins heaped in rows), "cup" (size [w, h], color: a trophy), "star" (size, points, inner: the inner corners' share
// of the radius).
//
// An element (every field but "name" may be left out):
//   "name"      its object's name, and its step in a path: "Panel/ButtonOk" is ButtonOk inside Panel
//   "kind"      "group" (default: an empty rectangle), "panel" (an image that catches pointers), "image" and
//               "shape" (images drawn only), "label", "button" (a panel that clicks), "layout" (lines up its
//               children: "layout": "horizontal" | "vertical" (with "spacing": n) or "grid" ("cellSize",
//               "spacing": [x, y], "columns"); "padding" [l, r, t, b], "childAlign"), "scrollgrid" (a grid of
//               its children, clipped and dragged up and down, or sideways with "horizontal": true), "mask"
//               (clips its children), "slot" (an empty rectangle that code fills, see UiSlotBuilders)
//   "use"       a part's name: the part's tree with this element's fields on top; "set" gives fields for
//               elements inside it by path, e.g. "set": { "Label": { "text": "NEXT" } }; "add" (beside "use"
//               or inside a "set" entry) lists children that go after the part's own
//   "behaviours" components the element carries, by name with their fields (UiBehaviours.h); over a part
//               they are merged with the part's, and null turns one of the part's off:
//               "scaleOnTouch" { "ratio": 1.15 | [x, y], "speed": s }   grows while held
//               "pulse" { "scaleTo": 1.2 | [x, y], "time": s }           endless pulse of a notice badge
//               "flash" { "duration", "interval", "scale", "delay" }   shine over its child "UIFlashFX"
//               "scaleToFit" { "mode": "height", "keep": "width" }       fitted to its parent's height once
//               "snow" { "count", "size": [min, max], "speed": [min, max], "sway", "alpha", "overlay": bool }
//                                 falling flakes (UISnowEffect; an overlay starts hidden)
//               "badge" (UiBadge on its child "Count"), "tabs" (UiTabs over its child buttons), and the
//               game's "sound": a menu sound name ("CLICK", "BACK", "CHOOSE") played on click
//   "anchor"    [x, y] fractions of the parent (default the centre), or "anchorMin" and "anchorMax"
//   "stretch"   true: the parent's whole rectangle, less "inset" (a number or [left, bottom, right, top])
//   "pivot"     [x, y] fractions of the element (default the centre); "offset" [x, y] places the pivot
//   "size"      [w, h]; never negative
//   "color"     a theme colour name, [r, g, b(, a)] or "#RRGGBB(AA)"; "alpha" replaces its alpha
//   "style"     a theme panel style (panel, image, shape) or button style (button): fill, rim and corners
//   "radius", "border", "borderWidth"   corner radius and a rim (a slightly larger panel just behind)
//   "texture"   a texture name (generated or "Path/Name" for assets/Path/Name.png); "preserveAspect";
//               "fill": "left" | "right" | "bottom" | "top" | "radial" makes a bar or timer that code fills
//   "raycast"   whether pointers stop on it (default true for panel and button, false otherwise)
//   "text", "fontSize" (a number or a theme type name), "bold" (default true), "align" ("center",
//               "left", "right", "top", "bottom", "topleft", ...), "wrap", "shadow" (a darker copy behind:
//               a drop in units or { "offset": n, "color": c })
//   "active"    false: built but hidden until code shows it
//   "children"  the elements inside it, drawn after it, in order
// A rim and a label's shadow are objects of their own just before the element, named after it with "Border"
// and "Shadow" added. Sizes and offsets are canvas units; x grows right and y up.

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Corvane::UI {

class UiTheme;
struct UiLayoutPlan;

// A built layout: its root and its elements by path. Lookups that fail log one line naming the layout file
// and the path, and give null.
class UiLayoutView {
public:
    UiLayoutView() = default;
    UiLayoutView(std::shared_ptr<const UiLayoutPlan> layout, std::vector<engine::GameObject*> elements);

    const std::string& file() const;
    engine::GameObject* root() const { return elements_.empty() ? nullptr : elements_.front(); }
    bool Has(std::string_view path) const { return Place(path) >= 0; }
    engine::GameObject* Find(std::string_view path) const;
    // The element's component of type T (a graphic, a button, a rectangle ...).
    template <typename T>
    T* Get(std::string_view path) const {
        engine::GameObject* object = Find(path);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) LogMissing(path, "has not the asked part");
        return component;
    }
    // Appends the element's component when it exists, so lists hold no empty entries.
    template <typename T, typename List>
    void Collect(std::string_view path, List& list) const {
        if (T* component = Get<T>(path)) list.emplace_back(component);
    }

private:
    int Place(std::string_view path) const;
    void LogMissing(std::string_view path, std::string_view what) const;

    std::shared_ptr<const UiLayoutPlan> layout_;
    std::vector<engine::GameObject*> elements_;  // depth-first, the root first; null where nothing was built
};

// Code that fills a slot element, by the slot's path.
using UiSlotBuilders = std::map<std::string, std::function<void(engine::GameObject* slot)>, std::less<>>;

class UiLayout {
public:
    // The file of shared parts, found by name from any layout.
    static constexpr std::string_view kKitPath = "UI/Kit";
    // Adds the screen's behaviour to the built layout and binds it to its elements.
    using Binder = std::function<void(const UiLayoutView& view)>;

    // Builds the layout at a resource path ("UI/MainMenu" reads assets/UI/MainMenu.json). The file is read into
    // records once per loaded document and theme, so its faults are logged once and later builds only make
    // objects. A file that is missing or does not parse logs one line and gives an empty root named after the path.
    static UiLayoutView Build(std::string_view path, engine::Transform* parent, const UiSlotBuilders& slots = {});
    // Builds a layout document, read afresh; `file` names it in log lines.
    static UiLayoutView Build(const nlohmann::json& document, std::string_view file, engine::Transform* parent,
                              const UiSlotBuilders& slots = {});
    static UiLayoutView Build(const nlohmann::json& document, std::string_view file, engine::Transform* parent,
                              const UiSlotBuilders& slots, const UiTheme& theme);
    // Registers the template `path` that builds the layout of the same path and runs the binder on it.
    static void RegisterScreen(std::string path, Binder binder, UiSlotBuilders slots = {});
};

}  // namespace Corvane::UI
