#pragma once
// Places the active children of an element in a row, a column or a grid, inside the element's rectangle
// less its padding. Children are anchored to the top-left corner and keep their pivots; rows and columns
// keep the children's own sizes, grids give every child the cell size. The canvas runs the groups top-down
// whenever it lays out, draws or takes pointer hits.

#include "engine/core/Behaviour.h"
#include "engine/ui/UiTypes.h"

#include <vector>

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    // Where the block of children sits when it is smaller than the room.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // The size that holds every active child with the padding (for sizing scroll contents).
    virtual Vector2 GetPreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // The room inside the padding.
    Vector2 InnerSize() const;
    // Puts a child at this offset from the element's top-left corner (x right, y down) with this size.
    static void Place(RectTransform* child, Vector2 fromTopLeft, Vector2 size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing_ = 0;

    void Arrange() override;
    Vector2 GetPreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells fill rows from the top-left, left to right.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns for this many children (at least 1).
    int ColumnCount(int childCount) const;
    void Arrange() override;
    Vector2 GetPreferredSize() const override;

private:
    Vector2 BlockSize(int childCount) const;
};

}  // namespace engine::ui
