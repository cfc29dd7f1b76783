/*
 * Checks how anchors, pivot, size and position turn into screen rectangles, how a canvas scales
 * with the screen, and which rectangles a change lays out again. An anchored position is the
 * distance from the anchor to the pivot in canvas units; world positions are screen pixels. The
 * first tests compare single rectangles with hand-computed ones. The last one applies changes step
 * by step to one tree and finally compares it with a copy laid out afresh.
 */
#include "UiFixture.h"

#include <algorithm>
#include <vector>

namespace uitest {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;  // screen pixels; the parent is (100, 100, 400, 200)
    };
    // Where the anchors meet, sizeDelta is the size; where they are apart, it is added to the
    // distance between them. Stretched with an inset: 400 - 20 = 380 wide and 200 - 40 = 160 high,
    // centred on (300, 200), so it starts at (110, 120). Pivot in the top-right corner: the anchor
    // is (500, 300), the pivot lands on (490, 280), and 100 x 50 to its lower left starts at (390,
    // 230).
    const Case cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 175, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {110, 120, 100, 50}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {390, 230, 100, 50}},
        {"top-left, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {50, 50}, {5, -5}, {105, 245, 50, 50}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 120, 380, 160}},
        {"stretched across, pivot at its bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 0}, {100, 200, 400, 30}},
        {"stretched, moved", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {7, -3}, {107, 97, 400, 200}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeBox("parent", canvas, {100, 100, 400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = RectTransform::Ensure(CreateGameObject(c.what, parent->transform()));
        rt->anchorMin_ = c.anchorMin;
        rt->anchorMax_ = c.anchorMax;
        rt->pivot_ = c.pivot;
        rt->sizeDelta_ = c.sizeDelta;
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_TRUE(RectNear(rt->WorldRect(), c.expected));
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheirAnchors) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeBox("parent", canvas, {100, 100, 400, 200});
    auto* rt = RectTransform::Ensure(CreateGameObject("child", parent->transform()));
    rt->anchorMin_ = {0, 0};
    rt->anchorMax_ = {1, 1};
    // An uneven pivot shows that setting one corner leaves the other in place. The lower-left
    // corner is (100 + 10, 100 + 20) and the upper-right (500 - 30, 300 - 40), which makes 360 x
    // 140.
    rt->pivot_ = {0.25f, 0.75f};
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_TRUE(RectNear(rt->WorldRect(), {110, 120, 360, 140}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, ScaleFactorFollowsTheMatchBetweenWidthAndHeight) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // Scale is measured against 1920 x 1080. Match 1 follows the height, so 2400 x 1080 stays at
    // 1; match 0 follows the width, 2400 / 1920 = 1.25. At 0.5 the result is the geometric mean of
    // both ratios, here the root of 2340 / 1920 because the height ratio is 1.
    const Case cases[] = {
        {1920, 1080, 1, 1}, {3840, 2160, 1, 2}, {1280, 720, 0.5f, 2.0f / 3.0f}, {2400, 1080, 1, 1},
        {2400, 1080, 0, 1.25f}, {2340, 1080, 0.5f, std::sqrt(2340.0f / 1920.0f)}, {1440, 1080, 1, 1},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight_ = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas size is in its own units, so multiplying by the scale must give back the
        // screen width: 1920 * 1.25 = 2400.
        EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.width), 0.01f);
    }
}

TEST_F(RectTransformTest, OnEveryOverlayCanvasAWorldPositionIsTheScreenPixel) {
    Screen::SetSize(3840, 2160);
    for (int order : {0, 5}) {
        SCOPED_TRACE(order);
        Canvas* canvas = MakeCanvas("Canvas", order);
        if (order) canvas->renderMode_ = RenderMode::ScreenSpaceCamera;  // no camera yet: drawn as an overlay
        RectTransform* bottomLeft = MakeBox("bottomLeft", canvas, {10, 20, 100, 50});
        EXPECT_TRUE(RectNear(bottomLeft->WorldRect(), {20, 40, 200, 100}));
        auto* topRight = RectTransform::Ensure(CreateGameObject("topRight", canvas->transform()));
        topRight->anchorMin_ = topRight->anchorMax_ = topRight->pivot_ = {1, 1};
        topRight->SetAnchoredPosition({-10, -10});
        // The scale is 2, so 10 units in from the top-right corner are 20 pixels: 3840 - 20 and
        // 2160 - 20.
        EXPECT_EQ(topRight->transform()->position().xy(), (Vector2{3820, 2140}));
    }
}

TEST_F(RectTransformTest, OutsideMovesAreReadBackAndAnchorsFollowTheParent) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeBox("parent", canvas, {0, 0, 400, 200});
    auto* rt = RectTransform::Ensure(CreateGameObject("child", parent->transform()));
    // The anchor is the parent's lower-right corner, (400, 0), so -50 puts the pivot at x = 350.
    rt->anchorMin_ = rt->anchorMax_ = {1, 0};
    rt->SetAnchoredPosition({-50, 10});
    EXPECT_EQ(rt->transform()->position().xy(), (Vector2{350, 10}));

    rt->transform()->SetPosition({300, 40});  // a tween moves it
    // The anchored position is worked out from where the transform now is: 300 - 400 = -100.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-100, 40}));
    parent->sizeDelta_ = {600, 200};  // the right edge moves 200 pixels
    // The anchor has moved to x = 600, and keeping the distance of -100 gives 500. Corner 0 is the
    // lower left, and the pivot lies 50 to the right of it and above it.
    EXPECT_EQ(rt->GetWorldCorners()[0].xy() + Vector2(50, 50), (Vector2{500, 40}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-100, 40}));
}

// Which rectangles a change lays out again: what depends on it, and nothing else.
TEST_F(RectTransformTest, AChangeRelaysOutExactlyWhatDependsOnIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* root = RectTransform::Ensure(canvas->gameObject());
    auto* panel = RectTransform::Ensure(CreateGameObject("panel", canvas->transform()));
    panel->anchorMin_ = {0, 0};
    panel->anchorMax_ = {1, 1};
    panel->sizeDelta_ = {-100, -100};
    auto* fill = RectTransform::Ensure(CreateGameObject("fill", panel->transform()));
    fill->StretchToParent();
    // badge has a fixed size. Its place depends on panel's size through its anchors, but its own
    // size does not, so icon inside it is shielded from changes of panel.
    RectTransform* badge = MakeBox("badge", panel, {20, 20, 50, 50});
    auto* icon = RectTransform::Ensure(CreateGameObject("icon", badge->transform()));
    icon->StretchToParent();
    RectTransform* sibling = MakeBox("sibling", canvas, {0, 0, 300, 100});
    // The order is that of the flags in the table below, and parents come before their children,
    // which the copying at the end relies on.
    const std::vector<RectTransform*> all{root, panel, fill, badge, icon, sibling};
    // Settles the first layout, so that the "nothing" case starts with no work pending.
    canvas->UpdateLayout();

    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the rectangles are
        // passed in.
        void (*change)(RectTransform* panel, RectTransform* badge, RectTransform* sibling);
        std::vector<bool> relaid;  // canvas, panel, fill, badge, icon, sibling
    };
    // Changes add up: each case starts from the tree the previous one left. Moving an element
    // changes no size and lays out nothing. A new panel size reaches fill and badge but not icon,
    // since badge keeps its size; a new badge size does reach icon. An anchor change stays with
    // badge, where both anchors still meet and the size is the same.
    const Case cases[] = {
        {"nothing", [](RectTransform*, RectTransform*, RectTransform*) {}, {false, false, false, false, false, false}},
        {"a moved element", [](RectTransform*, RectTransform* b, RectTransform*) { b->transform()->SetLocalPosition({5, 5, 0}); },
         {false, false, false, false, false, false}},
        {"the parent's size", [](RectTransform* p, RectTransform*, RectTransform*) { p->sizeDelta_ = {-200, -100}; },
         {false, true, true, true, false, false}},
        {"a sibling's size", [](RectTransform*, RectTransform*, RectTransform* s) { s->sizeDelta_ = {310, 100}; },
         {false, false, false, false, false, true}},
        {"an anchor", [](RectTransform*, RectTransform* b, RectTransform*) { b->anchorMin_ = b->anchorMax_ = {1, 1}; },
         {false, false, false, true, false, false}},
        {"a size under the anchors", [](RectTransform*, RectTransform* b, RectTransform*) { b->sizeDelta_ = {60, 60}; },
         {false, false, false, true, true, false}},
        {"the screen size", [](RectTransform*, RectTransform*, RectTransform*) { Screen::SetSize(2400, 1080); },
         {true, true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> before;
        for (RectTransform* rt : all) before.push_back(rt->relayoutCount());
        c.change(panel, badge, sibling);
        canvas->UpdateLayout();
        std::vector<bool> relaid;
        // Asks only whether the count changed, so several layouts of one rectangle within an
        // update would look like one.
        for (std::size_t i = 0; i < all.size(); ++i) relaid.push_back(all[i]->relayoutCount() != before[i]);
        EXPECT_EQ(relaid, c.relaid);
    }

    // And the results are those of the same tree laid out from scratch.
    Canvas* fresh = MakeCanvas("Fresh");
    std::vector<RectTransform*> copies{RectTransform::Ensure(fresh->gameObject())};
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Finds the position of the parent in all, which is also that of its copy in copies. The
        // root's copy is put in beforehand, and every later parent has been copied by the time its
        // child needs it.
        auto parentIndex = static_cast<std::size_t>(std::find(all.begin(), all.end(), all[i]->parentRect()) - all.begin());
        auto* copy = RectTransform::Ensure(CreateGameObject(all[i]->gameObject()->name(), copies[parentIndex]->transform()));
        copy->anchorMin_ = all[i]->anchorMin_;
        copy->anchorMax_ = all[i]->anchorMax_;
        copy->pivot_ = all[i]->pivot_;
        copy->sizeDelta_ = all[i]->sizeDelta_;
        copy->SetAnchoredPosition(all[i]->anchoredPosition());
        copies.push_back(copy);
    }
    // The counts show what was skipped; this shows that skipping left no outdated rectangle, since
    // the copies never went through the separate changes.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(RectNear(all[i]->WorldRect(), copies[i]->WorldRect())) << i;
}

}  // namespace
}  // namespace uitest
