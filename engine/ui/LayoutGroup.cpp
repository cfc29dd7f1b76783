/*
 * Works out where layout children go and writes it to their RectTransforms. Each Arrange measures
 * the block its children form, aligns it in the padded room and passes top-left offsets to Place.
 * GetPreferredSize measures the same block plus padding without moving the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    // Sibling order is layout order. Testing activeSelf lets a group under an inactive parent
    // still measure its children.
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// Goes negative on an axis where the padding exceeds the element.
Vector2 LayoutGroup::InnerSize() const {
    Vector2 size = RectTransform::Ensure(gameObject())->rect().size();
    return {size.x - padding.horizontal(), size.y - padding.vertical()};
}

void LayoutGroup::Place(RectTransform* child, Vector2 fromTopLeft, Vector2 size) {
    // Both anchors on one point make sizeDelta_ the full size. They must be set before
    // SetAnchoredPosition, which measures from them.
    child->anchorMin_ = child->anchorMax_ = {0, 1};
    child->sizeDelta_ = size;
    // Flips y and allows for the pivot: offset (10, 20), size (100, 50) and a central pivot give
    // (60, -45).
    child->SetAnchoredPosition({fromTopLeft.x + child->pivot_.x * size.x, -fromTopLeft.y - (1 - child->pivot_.y) * size.y});
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    // Measured before Place changes the anchors: a stretched child keeps its present size as a
    // fixed one.
    for (RectTransform* c : children) sizes.push_back(c->rect().size());
    Vector2 inner = InnerSize();
    Vector2 block = GetPreferredSize() - Vector2{padding.horizontal(), padding.vertical()};
    // Shares out the spare room: with 300 inside, a block of 100 and fraction 0.5, the block
    // starts 100 past the padding.
    Vector2 align = AnchorFraction(childAlignment);
    // Offsets from the top-left: x grows right, y grows down, so the upper alignment is 0 down.
    float along = vertical_ ? padding.top + (inner.y - block.y) * (1 - align.y) : padding.left + (inner.x - block.x) * align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        // Across the main axis each child is aligned by its own size, not the block's.
        Vector2 at = vertical_ ? Vector2{padding.left + (inner.x - s.x) * align.x, along}
                               : Vector2{along, padding.top + (inner.y - s.y) * (1 - align.y)};
        Place(children[i], at, s);
        along += (vertical_ ? s.y : s.x) + spacing_;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::GetPreferredSize() const {
    auto children = LayoutChildren();
    float main = 0, cross = 0;
    for (RectTransform* c : children) {
        Vector2 s = c->rect().size();
        main += vertical_ ? s.y : s.x;
        cross = std::max(cross, vertical_ ? s.x : s.y);
    }
    // Spacing falls only between children: heights 20, 30 and 40 with spacing 5 make 100. The
    // empty check stops the unsigned size() - 1 from wrapping.
    if (!children.empty()) main += spacing_ * static_cast<float>(children.size() - 1);
    return vertical_ ? Vector2{cross + padding.horizontal(), main + padding.vertical()}
                     : Vector2{main + padding.horizontal(), cross + padding.vertical()};
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible: break;
    }
    // The last column needs no spacing after it, so one is added to the room; the small extra
    // absorbs rounding. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    float room = InnerSize().x + spacing.x + 1e-3f;
    float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
}

Vector2 GridLayoutGroup::BlockSize(int childCount) const {
    if (childCount <= 0) return {};
    // Capped so that two children in a five-column grid are aligned as a block two cells wide.
    int columns = std::min(ColumnCount(childCount), childCount);
    int rows = (childCount + columns - 1) / columns;
    return {columns * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
            rows * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = ColumnCount(n);
    Vector2 inner = InnerSize();
    Vector2 block = BlockSize(n);
    Vector2 align = AnchorFraction(childAlignment);
    Vector2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * (1 - align.y)};
    for (int i = 0; i < n; ++i) {
        Vector2 at = start + Vector2{static_cast<float>(i % columns) * (cellSize.x + spacing.x),
                                     static_cast<float>(i / columns) * (cellSize.y + spacing.y)};
        Place(children[static_cast<std::size_t>(i)], at, cellSize);
    }
}

// For a flexible grid this depends on the element's present width, through ColumnCount.
Vector2 GridLayoutGroup::GetPreferredSize() const {
    return BlockSize(static_cast<int>(LayoutChildren().size())) + Vector2{padding.horizontal(), padding.vertical()};
}

}  // namespace engine::ui
