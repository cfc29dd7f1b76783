/*
 * Builds small canvases, collects their draw lists and checks the commands in them: order, alpha,
 * clip rectangles, fill vertices, text runs and render mode. Tests place elements through the
 * fixture, then ask one canvas for its list with BuildDrawList or all canvases with
 * CollectDrawLists. Commands are matched to elements by the instance id of the game object. A list
 * describes the canvas at the moment it was built, so a test that changes an element builds a new
 * one before checking again. Boxes are x, y, width and height in canvas units from the parent's
 * lower-left corner, while the lists hold screen pixels.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class DrawListTest : public UiFixture {
protected:
    // Returns the first command of the element's game object, or null when nothing was drawn for
    // it, which is how the tests detect hidden elements. The pointer leads into the list's own
    // vector, so with a temporary list it may be compared with null but not kept.
    static const UiDrawCommand* Find(const UiDrawList& list, const Component* element) {
        for (auto& c : list.commands)
            if (c.element == element->gameObject()->GetInstanceID()) return &c;
        return nullptr;
    }
};

TEST_F(DrawListTest, CanvasesInSortingOrderElementsDepthFirstWithGroupAlpha) {
    // B is made before A but has the higher sorting order, so a list in creation order would fail
    // the checks below.
    Image* b1 = MakeImage("b1", MakeCanvas("B", 1), {0, 0, 10, 10});
    Canvas* a = MakeCanvas("A", 0);
    Image* a1 = MakeImage("a1", a, {0, 0, 10, 10});
    Image* g = MakeImage("g", a, {0, 0, 10, 10});
    g->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* g1 = MakeImage("g1", g, {0, 0, 10, 10});
    g1->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Group alphas multiply down the tree with the element's own: 0.8 * 0.5 * 0.5 = 0.2. Halving
    // these floats is exact, so the alphas can be compared with == and need no tolerance.
    g1->color.a = 0.8f;
    Image* a2 = MakeImage("a2", a, {0, 0, 10, 10});
    // Neither a group with alpha 0 nor a disabled image leaves a command, so both are absent from
    // the expected order.
    MakeImage("faded", a, {0, 0, 10, 10})->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    MakeImage("off", a, {0, 0, 10, 10})->SetEnabled(false);

    auto lists = Canvas::CollectDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas, "A");
    EXPECT_EQ(lists[1].canvas, "B");
    std::vector<std::uint64_t> order;
    std::vector<float> alphas;
    for (auto& c : lists[0].commands) {
        order.push_back(c.element);
        alphas.push_back(c.color.a);
    }
    auto id = [](Component* c) { return c->gameObject()->GetInstanceID(); };
    EXPECT_EQ(order, (std::vector<std::uint64_t>{id(a1), id(g), id(g1), id(a2)}));
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.5f, 0.2f, 1}));
    ASSERT_EQ(lists[1].commands.size(), 1u);
    EXPECT_EQ(lists[1].commands[0].element, id(b1));
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* outer = MakeImage("outer", canvas, {100, 100, 100, 100});
    outer->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* inner = MakeImage("inner", outer, {50, 50, 300, 300});
    // inner starts at (150, 150) on screen. Its own quad is clipped by outer alone, since a mask
    // acts on its children; deep gets the overlap of both masks, 150 to 200 on each axis, hence
    // the 50 x 50 clip below.
    inner->gameObject()->AddComponent<RectMask2D>();
    Image* deep = MakeImage("deep", inner, {0, 0, 500, 500});
    Image* apart = MakeImage("apart", canvas, {0, 0, 10, 10});

    UiDrawList list = canvas->BuildDrawList();
    EXPECT_EQ(Find(list, outer), nullptr) << "hidden mask graphic";
    ASSERT_NE(Find(list, inner), nullptr);
    EXPECT_TRUE(Find(list, inner)->clipped);
    EXPECT_TRUE(RectNear(Find(list, inner)->clip, {100, 100, 100, 100}));
    ASSERT_NE(Find(list, deep), nullptr);
    EXPECT_TRUE(RectNear(Find(list, deep)->clip, {150, 150, 50, 50})) << "nested masks intersect";
    EXPECT_FALSE(Find(list, apart)->clipped);

    // The parent here is outer, and inner travels with it. The next line then shifts inner beyond
    // outer's 100-unit extent, so the two masks share no area.
    inner->transform()->parent()->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({500, 500});
    inner->GetComponent<RectTransform>()->SetAnchoredPosition({200, 200});
    EXPECT_EQ(Find(canvas->BuildDrawList(), deep), nullptr) << "masks that do not overlap hide everything below";
}

TEST_F(DrawListTest, FillsCutTheQuadOrSweepAFan) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        UiDrawKind kind;
        std::vector<UiVertex> vertices;  // on a 100 x 100 image at the origin
    };
    // Vertices are compared index by index, so their order matters. A quad runs lower left, upper
    // left, upper right, lower right; a fan starts at the centre and follows the sweep along the
    // border, adding each corner it passes. A quarter from the right keeps x from 75 to 100 and u
    // from 0.75 to 1, so the texture is cut and not squeezed. An amount of 1.5 gives the whole
    // quad even with a radial method.
    const std::vector<Case> cases = {
        {"from the left", FillMethod::Horizontal, 0, true, 0.25f, UiDrawKind::Quad,
         {{{0, 0}, {0, 0}}, {{0, 100}, {0, 1}}, {{25, 100}, {0.25f, 1}}, {{25, 0}, {0.25f, 0}}}},
        {"from the right", FillMethod::Horizontal, 1, true, 0.25f, UiDrawKind::Quad,
         {{{75, 0}, {0.75f, 0}}, {{75, 100}, {0.75f, 1}}, {{100, 100}, {1, 1}}, {{100, 0}, {1, 0}}}},
        {"from the top", FillMethod::Vertical, 1, true, 0.5f, UiDrawKind::Quad,
         {{{0, 50}, {0, 0.5f}}, {{0, 100}, {0, 1}}, {{100, 100}, {1, 1}}, {{100, 50}, {1, 0.5f}}}},
        {"a quarter clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, UiDrawKind::TriangleFan,
         {{{50, 50}, {0.5f, 0.5f}}, {{50, 100}, {0.5f, 1}}, {{100, 100}, {1, 1}}, {{100, 50}, {1, 0.5f}}}},
        {"half counter-clockwise from the bottom", FillMethod::Radial360, 0, false, 0.5f, UiDrawKind::TriangleFan,
         {{{50, 50}, {0.5f, 0.5f}}, {{50, 0}, {0.5f, 0}}, {{100, 0}, {1, 0}}, {{100, 100}, {1, 1}}, {{50, 100}, {0.5f, 1}}}},
        {"full", FillMethod::Radial360, 0, true, 1.5f, UiDrawKind::Quad,
         {{{0, 0}, {0, 0}}, {{0, 100}, {0, 1}}, {{100, 100}, {1, 1}}, {{100, 0}, {1, 0}}}},
        {"empty draws nothing", FillMethod::Horizontal, 0, true, 0, UiDrawKind::Quad, {}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("bar", canvas, {0, 0, 100, 100});
    image->type = ImageType::Filled;
    // The image is shared by the cases, so each one sets all four fill fields and inherits nothing
    // from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        UiDrawList list = canvas->BuildDrawList();
        // No vertices in the table means no command at all, so the checks that read commands[0]
        // must be skipped.
        if (c.vertices.empty()) {
            EXPECT_TRUE(list.commands.empty());
            continue;
        }
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].kind, c.kind);
        ASSERT_EQ(list.commands[0].vertices.size(), c.vertices.size());
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            const UiVertex& v = list.commands[0].vertices[i];
            EXPECT_NEAR(v.position.x, c.vertices[i].position.x, 1e-3f) << i;
            EXPECT_NEAR(v.position.y, c.vertices[i].position.y, 1e-3f) << i;
            EXPECT_NEAR(v.uv.x, c.vertices[i].uv.x, 1e-4f) << i;
            EXPECT_NEAR(v.uv.y, c.vertices[i].uv.y, 1e-4f) << i;
        }
    }
}

TEST_F(DrawListTest, QuadsAndTextsCarryTheirLookInScreenPixels) {
    // Twice 1920 x 1080 on both axes gives a scale of 2, so positions, corner radius and font size
    // are doubled in the list.
    Screen::SetSize(3840, 2160);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("panel", canvas, {10, 10, 100, 100});
    // The 200 x 100 sprite is twice as wide as high. The box covers 200 x 200 pixels, so the quad
    // keeps the full width and halves its height, staying at the lower-left corner.
    panel->sprite = {"ui/panel", {0, 0, 1, 1}, {200, 100}};
    panel->preserveAspect = true;
    panel->greyMaterial = true;
    panel->cornerRadius = 10;
    panel->SetTint({0.5f, 0.5f, 0.5f, 1});
    auto* label = MakeBox("label", canvas, {0, 500, 400, 50})->gameObject()->AddComponent<Text>();
    // The tags split the text into two runs, a bold "A" and a plain "b". The box ends at (500 +
    // 50) * 2 = 1100 pixels and a line at font size 40 is 48 high, so the top line starts at 1052.
    label->text = "<b>A</b>b";
    label->fontSize = 20;
    label->color = {1, 0, 0, 1};

    UiDrawList list = canvas->BuildDrawList();
    const UiDrawCommand* quad = Find(list, panel);
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(RectNear(quad->rect, {20, 20, 200, 100})) << "wide sprite kept its aspect";
    EXPECT_EQ(quad->texture, "ui/panel");
    EXPECT_TRUE(quad->grey);
    EXPECT_FLOAT_EQ(quad->cornerRadius, 20);
    EXPECT_EQ(quad->color, (Color{0.5f, 0.5f, 0.5f, 1}));

    std::vector<const UiDrawCommand*> runs;
    for (auto& c : list.commands)
        if (c.kind == UiDrawKind::Text) runs.push_back(&c);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->text, "A");
    EXPECT_TRUE(runs[0]->bold);
    EXPECT_FALSE(runs[1]->bold);
    EXPECT_FLOAT_EQ(runs[0]->fontSize, 40);
    EXPECT_TRUE(RectNear(runs[0]->rect, {0, 1052, 20, 48})) << "top line of the label, doubled";
    EXPECT_EQ(runs[1]->color, (Color{1, 0, 0, 1}));
}

TEST_F(DrawListTest, ACanvasDrawsThroughItsCameraOnlyWhenItHasOne) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The camera mode alone is not enough: without a camera the list reports overlay, and setting
    // one changes the next list that is built.
    canvas->renderMode_ = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(canvas->BuildDrawList().mode, RenderMode::ScreenSpaceOverlay);
    auto* camera = CreateGameObject("Camera")->AddComponent<Camera>();
    canvas->worldCamera_ = camera;
    UiDrawList list = canvas->BuildDrawList();
    EXPECT_EQ(list.mode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(list.camera.get(), camera);
}

}  // namespace
}  // namespace uitest
