// Cost of building the battle HUD's element tree from its layout file (parsed once, as Load caches it)
// beside building the same tree directly through the UI toolkit, in the same run, one after the other.
// Prints both medians in microseconds and their ratio.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ui::Graphic;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

// The recorded tree and the timed layout builds all use this one name, so both sides build the
// same screen.
constexpr const char* kHud = "UI/BattleMenu";

// One element as the layout built it, to be built again by hand.
struct RectLook {
    // Record fills these by position in a braced list and all five share one type, so a changed
    // order here would still compile while mixing the values up.
    engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
};
struct ImageLook {
    engine::Color color;
    float cornerRadius = 0;
    engine::ui::UiSprite sprite;
    bool preserveAspect = false, raycastTarget = false;
    engine::ui::ImageType type{};
    engine::ui::FillMethod fillMethod{};
    int fillOrigin = 0;
};
struct TextLook {
    std::string text;
    int fontSize = 0;
    bool bold = false, raycastTarget = false;
    engine::Color color;
    engine::ui::TextAnchor alignment{};
};
// One element of the tree flattened into a vector. Links are indices rather than pointers, so they
// stay valid while the vector grows.
struct Node {
    std::string name;
    // Index of the parent's node, which is always lower than this node's own; -1 marks the root,
    // which goes under the transform handed to BuildDirectly.
    int parent = -1;
    RectLook rect;
    // Empty when the element had no such component, in which case BuildDirectly adds none.
    std::optional<ImageLook> image;
    std::optional<TextLook> text;
    bool button = false;
    bool mask = false;
    bool active = true;
};

// The graphic keeps the flag as a project field, the recorded looks as a plain one.
bool& RaycastTarget(Graphic& graphic) { return graphic.raycastTarget_; }
bool RaycastTarget(const Graphic& graphic) { return graphic.raycastTarget_; }
// The doubled parentheses make decltype yield a reference, so the result can be assigned to. A
// type without a raycastTarget member drops out here and goes to the Graphic overloads.
template <typename Look>
auto RaycastTarget(Look& look) -> decltype((look.raycastTarget)) { return look.raycastTarget; }

// The fields the HUD sets, between a component and its look, either way.
template <typename From, typename To>
void CopyImage(const From& from, To& to) {
    to.color = from.color;
    to.cornerRadius = from.cornerRadius;
    to.sprite = from.sprite;
    to.preserveAspect = from.preserveAspect;
    RaycastTarget(to) = RaycastTarget(from);
    to.type = from.type;
    to.fillMethod = from.fillMethod;
    to.fillOrigin = from.fillOrigin;
}

template <typename From, typename To>
void CopyText(const From& from, To& to) {
    to.text = from.text;
    to.fontSize = from.fontSize;
    to.bold = from.bold;
    to.color = from.color;
    to.alignment = from.alignment;
    RaycastTarget(to) = RaycastTarget(from);
}

// Walks depth first and stores an element before its children. A root with children A and B, where
// A has a child C, gives root 0, A 1 (parent 0), C 2 (parent 1), B 3 (parent 0).
void Record(GameObject* object, int parent, std::vector<Node>& nodes) {
    Node node;
    node.name = object->name();
    node.parent = parent;
    // Each element of the recorded tree must have a RectTransform, since its fields are read
    // straight away.
    auto* rect = object->GetComponent<RectTransform>();
    node.rect = {rect->anchorMin_, rect->anchorMax_, rect->pivot_, rect->sizeDelta_, rect->anchoredPosition()};
    if (auto* image = object->GetComponent<Image>()) CopyImage(*image, node.image.emplace());
    if (auto* text = object->GetComponent<Text>()) CopyText(*text, node.text.emplace());
    node.button = object->GetComponent<engine::ui::Button>() != nullptr;
    node.mask = object->GetComponent<engine::ui::RectMask2D>() != nullptr;
    node.active = object->activeSelf();
    // Taken before the push, so it is the index this node is about to get and the one its children
    // store as parent.
    int self = static_cast<int>(nodes.size());
    nodes.push_back(std::move(node));
    for (int i = 0; i < object->transform()->childCount(); ++i) Record(object->transform()->GetChild(i)->gameObject(), self, nodes);
}

// The same tree, element by element, as code that builds a screen by hand does.
GameObject* BuildDirectly(const std::vector<Node>& nodes, engine::Transform* parent) {
    // Runs parallel to nodes: made[i] is the object built from nodes[i].
    std::vector<GameObject*> made(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        // The parent has already been made, because Record puts it earlier in the list.
        engine::Transform* under = node.parent < 0 ? parent : made[static_cast<std::size_t>(node.parent)]->transform();
        GameObject* object = engine::CreateGameObject(node.name, under);
        auto* rect = RectTransform::Ensure(object);
        rect->anchorMin_ = node.rect.anchorMin;
        rect->anchorMax_ = node.rect.anchorMax;
        rect->pivot_ = node.rect.pivot;
        rect->sizeDelta_ = node.rect.sizeDelta;
        rect->SetAnchoredPosition(node.rect.anchoredPosition);
        if (node.image) CopyImage(*node.image, *object->AddComponent<Image>());
        if (node.text) CopyText(*node.text, *object->AddComponent<Text>());
        if (node.button) object->AddComponent<engine::ui::Button>();
        if (node.mask) object->AddComponent<engine::ui::RectMask2D>();
        made[i] = object;
    }
    // Elements are switched off only after the whole tree stands, children before their parents.
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping: three
    // nodes are visited as 2, 1, 0.
    for (std::size_t i = nodes.size(); i-- > 0;)
        if (!nodes[i].active) made[i]->SetActive(false);
    return made.front();
}

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values: index 100 of 200.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The clock stops before the tree is destroyed, so tear-down is not in the figure. Destroying at
// once, with no frame run in between, keeps trees from piling up under the canvas.
template <typename Build>
double TimeOnce(engine::Application& app, Build&& build) {
    auto start = std::chrono::steady_clock::now();
    GameObject* root = build();
    double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    app.DestroyImmediate(root);
    return micros;
}

void BM_HudBuild(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application app;
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    engine::Transform* parent = canvas->transform();
    // The first build reads the file and makes the textures; both ways then share them.
    GameObject* first = Corvane::UI::UiLayout::Build(kHud, parent).root();
    std::vector<Node> nodes;
    // Has to come before the destroy below, as it reads the live objects; the nodes hold copies
    // and outlive them.
    Record(first, -1, nodes);
    app.DestroyImmediate(first);

    std::vector<double> fromLayout, direct;
    // The library's own time for an iteration covers both builds and both tear-downs, so the
    // figures to compare are the counters set below.
    for (auto _ : state) {
        fromLayout.push_back(TimeOnce(app, [parent] { return Corvane::UI::UiLayout::Build(kHud, parent).root(); }));
        direct.push_back(TimeOnce(app, [&nodes, parent] { return BuildDirectly(nodes, parent); }));
    }
    double layoutMedian = Median(fromLayout), directMedian = Median(direct);
    // A ratio of the two medians, not a median of ratios: 300 us against 200 us gives 1.5. A zero
    // direct median gives 0 instead of a division by zero.
    double ratio = directMedian > 0 ? layoutMedian / directMedian : 0;
    state.counters["elements"] = static_cast<double>(nodes.size());
    state.counters["layout_us"] = layoutMedian;
    state.counters["direct_us"] = directMedian;
    state.counters["ratio"] = ratio;
    std::printf("HUD build (%zu elements): from the layout median %.1f us, directly median %.1f us, ratio %.2f\n", nodes.size(),
                layoutMedian, directMedian, ratio);
}

}  // namespace

// The fixed count replaces the library's own choice, so each median rests on 200 builds.
BENCHMARK(BM_HudBuild)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_MAIN();
