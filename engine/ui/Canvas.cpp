/*
 * Lays out and draws a UI tree in one depth-first walk that hands group and mask state from parent
 * to child. Layout updates and draw lists both go through Walk, so building a draw list also syncs
 * rectangles and runs layout groups. Enabled canvases enter a shared registry, from which the root
 * ones are picked and sorted for each pass over all canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
std::uint64_t gEnableSerial = 0;

// Carries the canvas-group and mask state down one branch of the tree.
class Walker {
public:
    Walker(const std::function<void(const UiNode&)>& visit, std::vector<const RectTransform*>& masks)
        : visit_(visit), masks_(masks) {}

    // The inherited state is passed by value, so what one element changes reaches its children but
    // not its siblings. The mask list is shared instead and has to be popped by hand.
    void Visit(GameObject* object, const RectTransform* parent, float alpha, bool interactable, bool blocks, bool clipped,
               Rect clip) {
        RectTransform* rt = object->GetComponent<RectTransform>();
        if (rt) rt->SyncUnder(parent);
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
            alpha *= group->alpha;
            interactable = interactable && group->interactable;
            blocks = blocks && group->blocksRaycasts;
        }
        visit_(UiNode{object, rt, alpha, interactable, blocks, clipped, clip, &masks_, order_++});
        // Runs before the children are visited, so each child syncs after its parent has arranged
        // it.
        if (auto* layout = object->GetComponent<LayoutGroup>(); layout && layout->isActiveAndEnabled() && rt) layout->Arrange();

        auto* mask = object->GetComponent<MaskBase>();
        bool masking = mask && mask->isActiveAndEnabled() && rt;
        // Comes after the visit, so a mask clips its children but not its own element.
        if (masking) {
            auto c = rt->WorldCornersAsSynced();
            std::array<Vector2, 4> flat{c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
            Rect own = Rect::Bounds(flat);
            // The outermost mask takes its own bounds, because clip holds nothing meaningful until
            // clipped is true.
            clip = clipped ? Rect::Intersect(clip, own) : own;
            clipped = true;
            masks_.push_back(rt);
        }
        // By index: the list is read again after each child, and destroys wait for the end of the frame.
        const auto& children = object->transform()->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject* child = children[i]->gameObject();
            // The element's own flag is enough: Walk has checked the root's whole hierarchy, and
            // inactive branches are never entered.
            if (child->activeSelf() && !child->IsDestroyed()) Visit(child, rt, alpha, interactable, blocks, clipped, clip);
        }
        if (masking) masks_.pop_back();
    }

private:
    const std::function<void(const UiNode&)>& visit_;
    std::vector<const RectTransform*>& masks_;
    int order_ = 0;
};

}  // namespace

float Canvas::scaleFactor() const {
    float w = std::log2(static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution_.x));
    float h = std::log2(static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution_.y));
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight_)));
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas above is passed
    // over.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

RenderMode Canvas::effectiveMode() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_ ? RenderMode::ScreenSpaceCamera
                                                                       : RenderMode::ScreenSpaceOverlay;
}

void Canvas::PlaceOnScreen() {
    float s = scaleFactor();
    float z = transform()->position().z;
    transform()->SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, z});
    transform()->SetLocalScale({s, s, s});
}

void Canvas::Walk(const std::function<void(const UiNode&)>& visit) {
    if (!gameObject()->activeInHierarchy()) return;
    std::size_t depth = walkMasks_.size();  // a walk started from inside another one
    Walker(visit, walkMasks_).Visit(gameObject(), nullptr, 1, true, true, false, {});
    walkMasks_.resize(depth);
}

void Canvas::UpdateLayout() {
    // The visitor is empty because the walk itself does the syncing and arranging.
    Walk([](const UiNode&) {});
}

UiDrawList Canvas::BuildDrawList() {
    UiDrawList list;
    list.canvas = gameObject()->name();
    list.sortingOrder = sortingOrder_;
    list.mode = effectiveMode();
    if (list.mode == RenderMode::ScreenSpaceCamera) list.camera = worldCamera_;
    Walk([&list](const UiNode& node) {
        auto* graphic = node.object->GetComponent<Graphic>();
        // Returning skips this element's graphic only; the walk still goes on to its children.
        if (!graphic || !graphic->isActiveAndEnabled() || node.alpha <= 0) return;
        // A mask that hides its graphic still clips what is below it.
        if (auto* mask = node.object->GetComponent<MaskBase>(); mask && mask->isActiveAndEnabled() && !mask->ShowsGraphic())
            return;
        if (node.clipped && node.clip.empty()) return;
        UiDrawContext context{list.commands, node};
        graphic->Populate(context);
    });
    return list;
}

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
    PlaceOnScreen();
    enableSerial_ = ++gEnableSerial;
    auto& registry = Registry();
    // Drops dead entries and any earlier entry of this canvas, so enabling it again leaves no
    // duplicate.
    std::erase_if(registry, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    registry.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    // Nested canvases are registered too but left out here, since the walk of the canvas above
    // already covers them.
    for (auto& c : Registry())
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Enabling a canvas again gives it a higher serial and so moves it above others of equal
        // order. Orders 0, 0, 5 with serials 3, 1, 2 come out as serials 1, 3, 2.
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Loops over a separate list, so a canvas enabled or disabled during layout does not disturb
    // the iteration.
    for (Canvas* c : SortedCanvases()) c->UpdateLayout();
}

std::vector<UiDrawList> Canvas::CollectDrawLists() {
    std::vector<UiDrawList> lists;
    for (Canvas* c : SortedCanvases()) lists.push_back(c->BuildDrawList());
    return lists;
}

}  // namespace engine::ui
