/*
 * Checks where row, column and grid groups put their children and which preferred size they
 * report. MakeGroup builds a canvas with one group and its children, the test sets spacing and
 * alignment, and ExpectPlaced forces a layout before comparing world rectangles. With the padding,
 * children are placed between (105, 105) and (495, 395), an area of 390 x 290, and y grows
 * upwards.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 400 x 300 group at (100, 100) with padding 5 on every side.
    template <typename Group>
    Group* MakeGroup(const std::vector<Vector2>& sizes) {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* box = MakeBox("group", canvas, {100, 100, 400, 300});
        auto* group = box->gameObject()->template AddComponent<Group>();
        group->padding = {5, 5, 5, 5};
        // MakeGroup appends and never clears, so a test with several cases must empty children
        // first, or it would keep pointers from the previous canvas.
        for (std::size_t i = 0; i < sizes.size(); ++i) children.push_back(MakeBox("child" + std::to_string(i), box, {0, 0, sizes[i].x, sizes[i].y}));
        if (children.size() > 1) children[1]->pivot_ = {0.5f, 0.5f};  // pivots are kept
        // An inactive child must take no room: counted in, it would widen the row below by 30 plus
        // a spacing of 10.
        MakeBox("inactive", box, {0, 0, 30, 30})->gameObject()->SetActive(false);
        return group;
    }
    void ExpectPlaced(const std::vector<Rect>& expected) {
        Canvas::ForceUpdateCanvases();
        // On a mismatch this leaves the helper, so the loop cannot index past the end of children.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(RectNear(children[i]->WorldRect(), expected[i])) << "child " << i;
    }
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, RowsAndColumnsKeepChildSizesAndAlignTheBlock) {
    const std::vector<Vector2> sizes{{100, 40}, {50, 60}, {80, 20}};
    struct Case {
        bool vertical;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    // A row is 100 + 50 + 80 + 2 * 10 = 250 wide and 60 high. Centred, it starts at 105 + (390 -
    // 250) / 2 = 175, and each child is centred vertically on 250. A column is 100 wide and 140
    // high and fills from the top down.
    const Case cases[] = {
        {false, TextAnchor::UpperLeft, {{105, 355, 100, 40}, {215, 335, 50, 60}, {275, 375, 80, 20}}},
        {false, TextAnchor::MiddleCenter, {{175, 230, 100, 40}, {285, 220, 50, 60}, {345, 240, 80, 20}}},
        {false, TextAnchor::LowerRight, {{245, 105, 100, 40}, {355, 105, 50, 60}, {415, 105, 80, 20}}},
        {true, TextAnchor::UpperLeft, {{105, 355, 100, 40}, {105, 285, 50, 60}, {105, 255, 80, 20}}},
        {true, TextAnchor::MiddleCenter, {{250, 280, 100, 40}, {275, 210, 50, 60}, {260, 180, 80, 20}}},
        {true, TextAnchor::LowerRight, {{395, 205, 100, 40}, {445, 135, 50, 60}, {415, 105, 80, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "column " : "row ") << static_cast<int>(c.alignment));
        children.clear();
        LayoutGroup* group = nullptr;
        if (c.vertical) {
            auto* v = MakeGroup<VerticalLayoutGroup>(sizes);
            v->spacing_ = 10;
            group = v;
        } else {
            auto* h = MakeGroup<HorizontalLayoutGroup>(sizes);
            h->spacing_ = 10;
            group = h;
        }
        group->childAlignment = c.alignment;
        ExpectPlaced(c.expected);
        // The block plus 5 of padding on each side: 250 + 10 by 60 + 10 for the row, 100 + 10 by
        // 140 + 10 for the column.
        EXPECT_EQ(group->GetPreferredSize(), c.vertical ? Vector2(110, 150) : Vector2(260, 70));
        Destroy(group->transform()->parent()->gameObject());
        Tick();
    }
}

TEST_F(LayoutGroupTest, GridsFillRowsWithCellsByTheirConstraint) {
    using C = GridLayoutGroup::Constraint;
    struct Case {
        C constraint;
        TextAnchor alignment;
        std::vector<Rect> expected;
        Vector2 preferred;
    };
    // Flexible ignores the count and fits three columns, as 3 * 100 + 2 * 10 = 320 is within 390
    // and a fourth is not. Two fixed columns need three rows for five children; two fixed rows
    // need three columns. The alignment moves the block as a whole: at the lower right, the short
    // last row still starts at the block's left edge, 495 - 320 = 175.
    const Case cases[] = {
        {C::Flexible, TextAnchor::UpperLeft,
         {{105, 345, 100, 50}, {215, 345, 100, 50}, {325, 345, 100, 50}, {105, 275, 100, 50}, {215, 275, 100, 50}}, {330, 130}},
        {C::FixedColumnCount, TextAnchor::MiddleCenter,
         {{195, 295, 100, 50}, {305, 295, 100, 50}, {195, 225, 100, 50}, {305, 225, 100, 50}, {195, 155, 100, 50}}, {220, 200}},
        {C::FixedRowCount, TextAnchor::LowerRight,
         {{175, 175, 100, 50}, {285, 175, 100, 50}, {395, 175, 100, 50}, {175, 105, 100, 50}, {285, 105, 100, 50}}, {330, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        children.clear();
        // The children start at 20 x 20, so the expected 100 x 50 shows that a grid resizes them,
        // unlike rows and columns.
        auto* grid = MakeGroup<GridLayoutGroup>(std::vector<Vector2>(5, Vector2{20, 20}));
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->constraint = c.constraint;
        grid->constraintCount = 2;
        grid->childAlignment = c.alignment;
        ExpectPlaced(c.expected);
        EXPECT_EQ(grid->GetPreferredSize(), c.preferred);
        Destroy(grid->transform()->parent()->gameObject());
        Tick();
    }
}

}  // namespace
}  // namespace uitest
