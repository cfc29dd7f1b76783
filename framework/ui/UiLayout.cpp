/*
 * Turns a JSON layout into a tree of game objects and a view that finds them by path. ReadLayout
 * makes a plan from the document, Instantiate registers the textures it needs, and Builder walks
 * the plan, creating one object per element and noting it under its number. The view pairs that
 * list with the plan's sorted index of paths. Building by file path caches the plan, so repeated
 * builds skip the reading but still create new objects. RegisterScreen offers such a build as a
 * resource template.
 */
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
#include "framework/ui/UiBehaviours.h"
#include "framework/ui/UiGeneratedTextures.h"
#include "framework/ui/UiLayoutPlan.h"
#include "framework/ui/UiTheme.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>

namespace Corvane::UI {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using nlohmann::json;

// The view shares ownership of the plan but holds the elements as plain pointers, in the order
// Builder numbered them.
UiLayoutView::UiLayoutView(std::shared_ptr<const UiLayoutPlan> layout, std::vector<GameObject*> elements)
    : layout_(std::move(layout)), elements_(std::move(elements)) {}

const std::string& UiLayoutView::file() const {
    // The method returns a reference, so a view without a layout needs an empty string that
    // outlives the call.
    static const std::string none;
    return layout_ ? layout_->file : none;
}

int UiLayoutView::Place(std::string_view path) const {
    if (!layout_) return -1;
    const auto& index = layout_->index;
    // The binary search relies on the index being sorted by path.
    auto it = std::lower_bound(index.begin(), index.end(), path, [](const auto& entry, std::string_view p) { return entry.first < p; });
    if (it == index.end() || it->first != path) return -1;
    // The number is checked against the element list, so the callers can index it without a
    // further test once it is not -1.
    return static_cast<std::size_t>(it->second) < elements_.size() ? it->second : -1;
}

GameObject* UiLayoutView::Find(std::string_view path) const {
    int place = Place(path);
    // A null entry counts as missing and is logged just like an unknown path.
    if (place >= 0 && elements_[static_cast<std::size_t>(place)]) return elements_[static_cast<std::size_t>(place)];
    LogMissing(path, "is missing");
    return nullptr;
}

void UiLayoutView::LogMissing(std::string_view path, std::string_view what) const {
    engine::Log::Error("{}: element '{}' {}", file(), path, what);
}

namespace {

void Place(RectTransform* rt, const UiElementPlan& e) {
    if (e.stretch) {
        rt->StretchToParent();
        rt->SetOffsetMin({e.inset[0], e.inset[1]});
        // The far corner is measured from the parent's far corner, so the insets change sign: 10
        // on the right becomes -10. The four insets therefore run left, bottom, right, top.
        rt->SetOffsetMax({-e.inset[2], -e.inset[3]});
        return;
    }
    rt->anchorMin_ = e.anchorMin;
    rt->anchorMax_ = e.anchorMax;
    rt->pivot_ = e.pivot;
    // Without a size in the plan, the rectangle keeps the sizeDelta_ it was created with.
    if (e.size) rt->sizeDelta_ = *e.size;
    rt->SetAnchoredPosition(e.offset);
}

// A copy of the element's rectangle grown by `grow` on every side, for rims and shadows placed before it.
void PlaceAround(RectTransform* rt, const RectTransform* of, float grow, Vector2 shift) {
    rt->anchorMin_ = of->anchorMin_;
    rt->anchorMax_ = of->anchorMax_;
    rt->pivot_ = of->pivot_;
    rt->sizeDelta_ = of->sizeDelta_ + Vector2{2 * grow, 2 * grow};
    // Extra size spreads around the pivot, not evenly, so the position has to make up for it. With
    // pivot (0, 1) and a grow of 3, the size gains 6 each way and the position moves by (-3, 3),
    // which puts 3 on every side. A centred pivot needs no shift.
    Vector2 keep{(2 * of->pivot_.x - 1) * grow, (2 * of->pivot_.y - 1) * grow};
    rt->SetAnchoredPosition(of->anchoredPosition() + keep + shift);
}

void AddImage(GameObject* object, const UiElementPlan& e) {
    auto* image = object->AddComponent<Image>();
    image->color = e.fill;
    image->cornerRadius = e.radius;
    image->sprite.texture = e.texture;
    image->preserveAspect = e.preserveAspect;
    image->raycastTarget_ = e.raycast;
    if (!e.filled) return;
    image->type = engine::ui::ImageType::Filled;
    image->fillMethod = e.filled->first;
    image->fillOrigin = e.filled->second;
}

// The colour is a parameter because a label's shadow is made from the same plan with a colour of
// its own.
void AddText(GameObject* object, const UiElementPlan& e, engine::Color color) {
    auto* label = object->AddComponent<Text>();
    label->text = e.text;
    label->fontSize = e.fontSize;
    label->bold = e.bold;
    label->color = color;
    label->alignment = e.align;
    label->wrap = e.wrap;
    label->raycastTarget_ = e.raycast;
}

void AddButton(GameObject* object, const UiElementPlan& e) {
    AddImage(object, e);
    auto* button = object->AddComponent<engine::ui::Button>();
    // Without tints in the plan the button keeps its default state colours.
    if (!e.buttonTints) return;
    button->colors_.pressedColor = e.buttonTints->first;
    button->colors_.disabledColor = e.buttonTints->second;
}

void AddLineUp(GameObject* object, const UiElementPlan& e) {
    engine::ui::LayoutGroup* group = nullptr;
    if (e.lineUp == UiLineUp::Grid) {
        auto* grid = object->AddComponent<engine::ui::GridLayoutGroup>();
        grid->cellSize = e.cellSize;
        grid->spacing = e.gridSpacing;
        // Zero columns leaves the grid's own default constraint in place.
        if (e.columns > 0) {
            grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = e.columns;
        }
        group = grid;
    } else {
        engine::ui::HorizontalOrVerticalLayoutGroup* line = nullptr;
        if (e.lineUp == UiLineUp::Vertical) line = object->AddComponent<engine::ui::VerticalLayoutGroup>();
        else line = object->AddComponent<engine::ui::HorizontalLayoutGroup>();
        line->spacing_ = e.spacing;
        group = line;
    }
    // Both branches end in the common base class, so padding and alignment are set once for grids
    // and lines.
    group->padding = e.padding;
    group->childAlignment = e.childAlign;
}

// A clipped view that drags a grid of the element's children; returns the grid they go under.
GameObject* AddScrollGrid(GameObject* object, const UiElementPlan& e) {
    object->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = object->AddComponent<engine::ui::ScrollRect>();
    // The view scrolls along exactly one axis.
    scroll->horizontal_ = e.horizontalScroll;
    scroll->vertical_ = !e.horizontalScroll;
    GameObject* content = engine::CreateGameObject("Content", object->transform());
    auto* rt = RectTransform::Ensure(content);
    // Anchored and pivoted at the top left, the content starts at the view's corner and grows
    // right and down when FitContent sizes it.
    rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = {0, 1};
    rt->SetAnchoredPosition({0, 0});
    AddLineUp(content, e);
    scroll->content_ = rt;
    return content;
}

// Builds one tree from one plan. It serves a single Build, which moves the list of objects out,
// and it keeps references to the plan and the slot table, so both must outlive it.
class Builder {
public:
    Builder(const UiLayoutPlan& layout, const UiSlotBuilders& slots)
        : layout_(layout), slots_(slots), made_(static_cast<std::size_t>(layout.count)) {}

    std::vector<GameObject*> Build(engine::Transform* parent) {
        // A plan without a root still yields one object filling the parent, so the caller gets
        // something to show and remove.
        if (layout_.root) Make(*layout_.root, parent);
        else made_.assign(1, EmptyRoot(parent));
        return std::move(made_);
    }

private:
    GameObject* EmptyRoot(engine::Transform* parent) const {
        std::string_view file = layout_.file;
        // The object is named after the last part of the path: "ui/shop.json" gives "shop.json".
        // Without a slash, npos + 1 wraps to 0 and the whole name is used.
        GameObject* root = engine::CreateGameObject(std::string(file.substr(file.find_last_of('/') + 1)), parent);
        RectTransform::Ensure(root)->StretchToParent();
        return root;
    }

    void Make(const UiElementPlan& e, engine::Transform* parent) {
        // The number is taken before the children are made, so parents come before their children.
        // This order has to agree with the numbers in the plan's index, or lookups by path would
        // return the wrong element.
        std::size_t place = next_++;
        // Rim and shadow are siblings created ahead of the element, since later siblings are drawn
        // on top. As children they would cover it.
        GameObject* rim = e.border ? engine::CreateGameObject(e.name + "Border", parent) : nullptr;
        GameObject* shadow = e.shadow ? engine::CreateGameObject(e.name + "Shadow", parent) : nullptr;
        GameObject* object = engine::CreateGameObject(e.name, parent);
        auto* rt = RectTransform::Ensure(object);
        Place(rt, e);
        if (rim) AddRim(rim, rt, e);
        GameObject* container = AddKind(object, e);
        if (shadow) {
            // A shadow distance of 2 moves the copy 2 right and 2 down. It copies the rectangle as
            // it is now, so the element must have been placed first.
            PlaceAround(RectTransform::Ensure(shadow), rt, 0, {e.shadow->first, -e.shadow->first});
            AddText(shadow, e, e.shadow->second);
        }
        made_[place] = object;
        for (const UiElementPlan& child : e.children) Make(child, container->transform());
        // The grid's preferred size depends on its children, so it can be taken only once they
        // exist.
        if (e.kind == UiKind::ScrollGrid) FitContent(container);
        // Behaviours come after the children because some look them up, as the tabs do with their
        // buttons.
        for (const auto& [name, fields] : e.behaviours) UiBehaviours::AttachTo(name, object, fields, layout_.file + ": element '" + e.path + "'");
        if (e.kind == UiKind::Slot) FillSlot(object, e.path);
        // Switching off comes last, so children, behaviours and slot content are all added while
        // the object is still active.
        if (!e.active) object->SetActive(false);
    }

    static void AddRim(GameObject* rim, const RectTransform* of, const UiElementPlan& e) {
        PlaceAround(RectTransform::Ensure(rim), of, e.borderWidth, {});
        auto* image = rim->AddComponent<Image>();
        image->color = *e.border;
        // Adding the border width keeps the outer curve parallel to the inner one: a radius of 8
        // with a border of 2 gives 10.
        image->cornerRadius = e.radius + e.borderWidth;
        image->raycastTarget_ = e.raycast;
    }

    // Adds the kind's components; returns the object its children go under.
    static GameObject* AddKind(GameObject* object, const UiElementPlan& e) {
        switch (e.kind) {
            case UiKind::Panel:
            case UiKind::Image:
            case UiKind::Shape: AddImage(object, e); break;
            case UiKind::Label: AddText(object, e, e.fill); break;
            case UiKind::Button: AddButton(object, e); break;
            case UiKind::Layout: AddLineUp(object, e); break;
            // The one kind whose children go under another object: they belong to the scrolled
            // content, not to the clipped view.
            case UiKind::ScrollGrid: return AddScrollGrid(object, e);
            case UiKind::Mask: object->AddComponent<engine::ui::RectMask2D>(); break;
            case UiKind::Group:
            case UiKind::Slot: break;
        }
        return object;
    }

    static void FitContent(GameObject* content) {
        // Content lined up by something other than a grid keeps its size.
        if (auto* grid = content->GetComponent<engine::ui::GridLayoutGroup>())
            RectTransform::Ensure(content)->sizeDelta_ = grid->GetPreferredSize();
    }

    void FillSlot(GameObject* slot, const std::string& path) const {
        // A slot with no builder under its path, or with an empty one, stays empty without a log
        // line.
        if (auto it = slots_.find(path); it != slots_.end() && it->second) it->second(slot);
    }

    const UiLayoutPlan& layout_;
    const UiSlotBuilders& slots_;
    std::vector<GameObject*> made_;
    std::size_t next_ = 0;
};

UiLayoutView Instantiate(std::shared_ptr<const UiLayoutPlan> layout, engine::Transform* parent, const UiSlotBuilders& slots,
                         const UiTheme& theme) {
    // The theme goes first: RegisterGeneratedTextures skips names already registered, so a
    // layout's recipe does not replace a texture the theme has put there.
    theme.RegisterTextures();
    RegisterGeneratedTextures(layout->textures, layout->file, theme);
    // Builder only borrows the plan and is gone at the end of this statement, before the pointer
    // is moved into the view.
    std::vector<GameObject*> made = Builder(*layout, slots).Build(parent);
    return UiLayoutView(std::move(layout), std::move(made));
}

// The records of a loaded layout, kept while its document and the theme stay the same.
struct CachedLayout {
    // Holding the document keeps it alive, so a newly loaded one cannot turn up at the same
    // address and pass for the old one when the pointers are compared.
    std::shared_ptr<const json> document;
    std::uint64_t theme = 0;
    std::shared_ptr<const UiLayoutPlan> layout;
};

std::map<std::string, CachedLayout, std::less<>>& Cache() {
    static std::map<std::string, CachedLayout, std::less<>> cache;
    return cache;
}

}  // namespace

UiLayoutView UiLayout::Build(const json& document, std::string_view file, engine::Transform* parent, const UiSlotBuilders& slots,
                             const UiTheme& theme) {
    return Instantiate(ReadLayout(document, file, theme), parent, slots, theme);
}

UiLayoutView UiLayout::Build(const json& document, std::string_view file, engine::Transform* parent, const UiSlotBuilders& slots) {
    return Build(document, file, parent, slots, UiTheme::Current());
}

UiLayoutView UiLayout::Build(std::string_view path, engine::Transform* parent, const UiSlotBuilders& slots) {
    const UiTheme& theme = UiTheme::Current();
    auto document = engine::Resources::LoadJson(path);
    // Nothing is cached for a document that did not load, so the next build tries to load it
    // again.
    if (!document) return Build(json(), path, parent, slots, theme);
    auto it = Cache().find(path);
    if (it == Cache().end()) it = Cache().emplace(std::string(path), CachedLayout{}).first;
    CachedLayout& cached = it->second;
    // Documents are compared by pointer, not by content, which is cheap but means an equal
    // document loaded as a new object is read again. A new theme generation also forces a new
    // reading, as the plan was made with that theme.
    if (!cached.layout || cached.document != document || cached.theme != theme.Generation())
        cached = {document, theme.Generation(), ReadLayout(*document, path, theme)};
    // The view gets its own share of the plan, so replacing the cache entry later does not disturb
    // views already built.
    return Instantiate(cached.layout, parent, slots, theme);
}

void UiLayout::RegisterScreen(std::string path, Binder binder, UiSlotBuilders slots) {
    // The lambda copies the path instead of moving it because the same call also passes it as an
    // argument. It runs for each instance of the template, and the binder sees the finished tree
    // before the root is returned.
    engine::Resources::RegisterTemplate(path, [path, binder = std::move(binder), slots = std::move(slots)](engine::Transform* parent) {
        UiLayoutView view = Build(path, parent, slots);
        if (binder) binder(view);
        return view.root();
    });
}

}  // namespace Corvane::UI
