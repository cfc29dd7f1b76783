#pragma once
// A layout file read into plain records, with its parts put in place and its theme names looked up: what
// UiLayout builds objects from. Reading logs the file's faults once; building from the records is then as
// cheap as building the tree by hand.

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::UI {

class UiTheme;

enum class UiKind { Group, Panel, Image, Shape, Label, Button, Layout, ScrollGrid, Mask, Slot };
enum class UiLineUp { Horizontal, Vertical, Grid };

struct UiElementPlan {
    std::string name;
    std::string path;  // from the root, "Panel/ButtonOk"; empty for the root
    UiKind kind = UiKind::Group;

    bool stretch = false;
    std::array<float, 4> inset{};  // left, bottom, right, top
    engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    std::optional<engine::Vector2> size;
    engine::Vector2 offset{};
    bool active = true;
    bool raycast = false;

    // Images
    engine::Color fill = engine::Color::White();
    float radius = 0;
    std::optional<engine::Color> border;
    float borderWidth = 0;
    std::string texture;
    bool preserveAspect = false;
    std::optional<std::pair<engine::ui::FillMethod, int>> filled;  // method and origin
    std::optional<std::pair<engine::Color, engine::Color>> buttonTints;  // pressed, grey

    // Labels
    std::string text;
    int fontSize = 36;
    bool bold = true;
    bool wrap = true;
    engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter;
    std::optional<std::pair<float, engine::Color>> shadow;  // drop and colour

    // Layout groups and scroll grids
    UiLineUp lineUp = UiLineUp::Vertical;
    float spacing = 0;
    engine::Vector2 cellSize{100, 100}, gridSpacing{};
    int columns = 0;
    engine::ui::Padding padding;
    engine::ui::TextAnchor childAlign = engine::ui::TextAnchor::UpperLeft;
    bool horizontalScroll = false;

    // Behaviour by name (UiBehaviours) with the fields written after it, added once the element is built.
    std::vector<std::pair<std::string, nlohmann::json>> behaviours;

    std::vector<UiElementPlan> children;
};

struct UiLayoutPlan {
    std::string file;
    std::optional<UiElementPlan> root;  // none when the file has no usable root
    nlohmann::json textures = nlohmann::json::object();
    // Every element but the root by path, sorted, with its place in depth-first order (the root is 0).
    std::vector<std::pair<std::string_view, int>> index;
    int count = 0;
};

// Reads a layout document; every fault logs one line naming the file and the element. The index is filled,
// so the result must stay where it is (the index points into it): keep it behind a pointer.
std::shared_ptr<const UiLayoutPlan> ReadLayout(const nlohmann::json& document, std::string_view file, const UiTheme& theme);

}  // namespace Corvane::UI
