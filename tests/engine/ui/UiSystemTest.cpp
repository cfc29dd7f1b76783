/*
 * Draws canvases through the UI system into an offscreen 1280 x 720 frame and reads pixels back,
 * and feeds scripted pointers and keys through the same system to see them reach buttons, hover
 * handlers and the back key. A frame has to run between a change and its pixel or input check. The
 * harness is a member of the fixture, so it already exists when the constructor body builds the
 * camera, canvas and event system.
 */
#include "UiFixture.h"
#include "UiHarness.h"
#include "engine/render/RenderFixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextures.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace uitest;

using rendertest::Describe;
using rendertest::kBackground;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;

bool Near(Color32 a, Color32 b) { return rendertest::Near(a, b, 2); }

// Counts the enters and exits it receives.
struct HoverProbe : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    int enters = 0, exits = 0;
    void OnPointerEnter(const PointerEventData&) override { ++enters; }
    void OnPointerExit(const PointerEventData&) override { ++exits; }
};

class UiSystemTest : public UiFixture {
protected:
    UiSystemTest() {
        auto* go = CreateGameObject("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        // Pixels that no UI covers must come out as kBackground, which is how the probes recognise
        // an empty spot.
        camera->backgroundColor = kBackground.ToColor();
        canvas = PixelCanvas("Canvas");
        // Events() creates the event system on first use. Tests that drive ui.source may never
        // call it, so it is made here.
        Events();
    }
    // The destructor body runs before members are destroyed, so the registered textures go while
    // the harness and its graphics still exist.
    ~UiSystemTest() override { UiTextures::Clear(); }

    // One canvas unit is one pixel at 1280 x 720.
    Canvas* PixelCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas* c = MakeCanvas(name, sortingOrder);
        // The base fixture works in 1920 x 1080 units. Left at that reference, a box would come
        // out at two thirds of its size in the 1280 wide frame and the probe points would miss it.
        c->referenceResolution_ = {1280, 720};
        return c;
    }
    Image* Box(Component* parent, Rect box, Color color) {
        Image* image = MakeImage("Box", parent, box);
        image->color = color;
        return image;
    }
    Color32 At(Vector2 screen) const { return ui.At(screen); }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    UiHarness ui{*app};
};

TEST_F(UiSystemTest, CanvasesDrawTheirQuadsFansAndMasks) {
    UiTextures::Register("Test/RedToBlue", TextureFactory::LinearGradient(4, 64, kRed, kBlue));
    using Check = std::function<bool(Color32)>;
    // The returned check holds its own copy of the wanted colour, so it stays valid in the case
    // table after this call ends.
    auto is = [](Color32 want) -> Check { return [want](Color32 got) { return Near(got, want); }; };
    struct Probe {
        Vector2 at;
        Check expect;
    };
    struct Case {
        const char* what;
        std::function<void(Canvas*)> build;
        std::vector<Probe> probes;
    };
    // Probes sit just inside or outside the edge that matters. For the rounded box the corner
    // circle is centred at (460, 160) with radius 60, and (403, 103) is about 81 away from it, so
    // it must show the background although it lies within the rectangle.
    const std::vector<Case> cases = {
        {"a plain image shows its colour, the camera's colour around it",
         [&](Canvas* c) { Box(c, {100, 100, 200, 100}, kRed); },
         {{{200, 150}, is({255, 0, 0, 255})}, {{50, 50}, is(kBackground)}}},
        {"a rounded image leaves its corners out",
         [&](Canvas* c) { Box(c, {400, 100, 200, 200}, kGreen)->cornerRadius = 60; },
         {{{500, 200}, is({0, 255, 0, 255})}, {{403, 103}, is(kBackground)}, {{597, 297}, is(kBackground)}}},
        {"a named texture is drawn the right way up: red at the bottom, blue at the top",
         [&](Canvas* c) { Box(c, {700, 100, 100, 400}, Color::White())->sprite.texture = "Test/RedToBlue"; },
         {{{750, 105}, [](Color32 got) { return got.r > 200 && got.b < 60; }},
          {{750, 495}, [](Color32 got) { return got.b > 200 && got.r < 60; }}}},
        {"a grey image has no hue",
         [&](Canvas* c) { Box(c, {100, 300, 100, 100}, kRed)->greyMaterial = true; },
         {{{150, 350}, [](Color32 got) { return got.r == got.g && got.g == got.b && got.r > 40; }}}},
        {"a half radial fill clockwise from the bottom covers the left half",
         [&](Canvas* c) {
             // Only the type and amount are set, so this also pins the default fill method, origin
             // and direction. The box is centred on x = 1000, with one probe 50 to each side.
             Image* image = Box(c, {900, 100, 200, 200}, kBlue);
             image->type = ImageType::Filled;
             image->fillAmount = 0.5f;
         },
         {{{950, 200}, is({0, 0, 255, 255})}, {{1050, 200}, is(kBackground)}}},
        {"a mask cuts its children to its rectangle",
         [&](Canvas* c) {
             RectTransform* mask = MakeBox("Mask", c, {300, 500, 100, 100});
             mask->gameObject()->AddComponent<RectMask2D>();
             // The child spans 250 to 450 across and 450 to 650 up, so it would cover all three
             // probes. The two at (290, 550) and (350, 610) are empty only because the mask ends
             // at 300 and 600.
             Box(mask, {-50, -50, 200, 200}, Color::White());
         },
         {{{350, 550}, is({255, 255, 255, 255})}, {{290, 550}, is(kBackground)}, {{350, 610}, is(kBackground)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* fresh = PixelCanvas("Case");
        c.build(fresh);
        Tick();
        for (const Probe& p : c.probes) {
            Color32 got = At(p.at);
            EXPECT_TRUE(p.expect(got)) << "at " << p.at.x << ", " << p.at.y << ": " << Describe(got);
        }
        // Removed at once, so that this case's canvas cannot appear in the next case's frame.
        app->DestroyImmediate(fresh->gameObject());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiSystemTest, LabelsAreDrawnInsideTheirBoxInTheirColour) {
    RectTransform* box = MakeBox("Label", canvas, {200, 300, 600, 120});
    Text* text = box->gameObject()->AddComponent<Text>();
    text->text = "Ki Clash";
    text->fontSize = 80;
    text->bold = true;
    text->color = {1, 1, 0, 1};
    text->alignment = TextAnchor::MiddleCenter;
    Tick();
    int yellow = 0, outside = 0;
    // The scan reaches 50 pixels beyond the box on each side, so glyphs that spill over are
    // counted as outside. Sampling every second pixel both ways keeps it to a quarter of the
    // reads.
    for (int y = 250; y < 470; y += 2)
        for (int x = 150; x < 850; x += 2) {
            Color32 c = At({static_cast<float>(x), static_cast<float>(y)});
            // Only nearly pure yellow counts, so edge pixels blended with the background are left
            // out of both totals. The conditional picks which counter is incremented.
            if (c.r > 200 && c.g > 200 && c.b < 80) (Rect{200, 300, 600, 120}.Contains({float(x), float(y)}) ? yellow : outside)++;
        }
    EXPECT_GT(yellow, 200) << "glyph pixels in the box";
    EXPECT_EQ(outside, 0);
}

TEST_F(UiSystemTest, ACanvasThroughACameraDrawsRightAfterThatCamera) {
    // A second camera that draws a full-screen shape over the first one's picture.
    auto* go = CreateGameObject("Second Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* second = go->AddComponent<Camera>();
    second->depth = 1;
    // Without a clear, the second camera keeps the first one's picture and only the cover can hide
    // it.
    second->clearFlags = CameraClearFlags::Nothing;
    auto* cover = CreateGameObject("Cover")->AddComponent<ShapeRenderer>();
    cover->size_ = {2, 2};
    cover->SetColor(kBlue);
    second->cullingMask = 1u << 5;
    cover->gameObject()->SetLayer(5);
    // Layer 5 belongs to the second camera alone. Blue at the probe therefore proves that the
    // second camera drew after the canvas.
    camera->cullingMask = ~(1u << 5);

    Box(canvas, {600, 340, 80, 40}, kRed);
    struct Case {
        const char* what;
        Camera* through;
        Color32 expected;
    };
    const Case cases[] = {
        {"through the first camera: covered by the second", camera, {0, 0, 255, 255}},
        {"through the second camera: on top", second, {255, 0, 0, 255}},
        {"as an overlay: on top of every camera", nullptr, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null camera in the table stands for overlay mode. Both fields are set for every case
        // because the same canvas is reused.
        canvas->renderMode_ = c.through ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
        canvas->worldCamera_ = c.through;
        Tick();
        EXPECT_TRUE(Near(At({640, 360}), c.expected)) << Describe(At({640, 360}));
    }
}

TEST_F(UiSystemTest, PointersFromTheInputSystemReachTheButtons) {
    Image* image = Box(canvas, {100, 100, 200, 100}, kRed);
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    auto subscription = button->onClick_.Subscribe([&] { ++clicks; });
    struct Case {
        const char* what;
        std::function<void()> act;
        int clicks;
    };
    const Case cases[] = {
        {"mouse down then up over it", [&] { ui.Click(*app, {150, 150}); }, 1},
        {"a finger", [&] { ui.Click(*app, {150, 150}, 7); }, 1},
        {"down and up inside one frame",
         [&] {
             // Press and release both arrive before the first frame, and the click must still be
             // counted once.
             ui.source.PointerDown(kMousePointerId, {200, 120});
             ui.source.PointerUp(kMousePointerId, {200, 120});
             Tick(2);
         },
         1},
        {"pressed on it, let go elsewhere",
         [&] {
             // The press gets a frame of its own, so the button is already held when the pointer
             // leaves and lets go at (600, 600).
             ui.source.PointerDown(kMousePointerId, {150, 150});
             Tick();
             ui.source.PointerMove(kMousePointerId, {600, 600});
             ui.source.PointerUp(kMousePointerId, {600, 600});
             Tick(2);
         },
         0},
        {"a click beside it", [&] { ui.Click(*app, {350, 150}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one button and one counter, so each must start from zero.
        clicks = 0;
        c.act();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(UiSystemTest, TheMouseHoversWithoutAButtonDown) {
    auto* probe = Box(canvas, {100, 100, 200, 100}, kRed)->gameObject()->AddComponent<HoverProbe>();
    // Starting off the box makes the next move a real crossing of its edge, and gives the pointer
    // a known earlier position.
    ui.source.PointerMove(kMousePointerId, {500, 500});
    Tick();
    ui.source.PointerMove(kMousePointerId, {150, 150});
    Tick();
    EXPECT_EQ(probe->enters, 1);
    ui.source.PointerMove(kMousePointerId, {500, 150});
    Tick();
    EXPECT_EQ(probe->exits, 1);
}

TEST_F(UiSystemTest, EscapeIsTheBackKey) {
    ui.source.KeyDown(KeyCode::Escape);
    Tick();
    EXPECT_TRUE(Events()->IsBackKeyHeld());
    ui.source.KeyUp(KeyCode::Escape);
    Tick();
    EXPECT_FALSE(Events()->IsBackKeyHeld());
}

// Built on the plain UiFixture because UiSystemTest already holds a harness, and the metrics have
// to be read before one exists.
TEST_F(UiFixture, TextIsMeasuredWithTheFontWhileTheSystemLives) {
    float standin = TextMetrics::Current().advance("Ki Clash", 40, true);
    auto width = Font::TextWidth("Ki Clash", 40, true);
    ASSERT_TRUE(width.has_value());
    {
        // The inner scope sets the harness's lifetime: the font's numbers apply inside it, and its
        // end must bring the earlier metrics back.
        UiHarness ui(*app);
        EXPECT_FLOAT_EQ(TextMetrics::Current().advance("Ki Clash", 40, true), static_cast<float>(*width));
        EXPECT_FLOAT_EQ(TextMetrics::Current().lineHeight(40), static_cast<float>(*Font::LineSkip(40, false)));
    }
    EXPECT_FLOAT_EQ(TextMetrics::Current().advance("Ki Clash", 40, true), standin) << "put back when the system goes";
}

}  // namespace
