/*
 * Drives small UI components through a running engine and checks what they do to their objects:
 * repeated clicks, scale, opened links, sprite steps and survival of a scene load. MakeElement
 * puts an element at the screen's bottom-left corner, so a pointer position in pixels hits or
 * misses it by plain arithmetic. Send delivers a pointer event at once, while Tick moves game
 * time, which lets a test tell immediate effects from timed ones. Fields that a component reads at
 * start-up have to be set before EndBuild.
 */
#include "support/EngineFixture.h"
#include "support/ScreenSize.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/DontDestroyOnLoad.h"
#include "framework/ui/FPSDisplay.h"
#include "framework/ui/HoldToScaleButton.h"
#include "framework/ui/HoldToTriggerButton.h"
#include "framework/ui/ImageAutoFit.h"
#include "framework/ui/TextHyperlink.h"
#include "framework/ui/UISpriteAnimation.h"

namespace {

using namespace Corvane::UI;
using engine::Vector2;
using engine::Vector3;
using engine::ui::PointerAction;

class UiComponentsTest : public testsupport::EngineFixture {
protected:
    // A member initialiser runs before the constructor body, so the screen already has this size
    // when the canvas is created.
    testsupport::ScreenSize screen{1920, 1080};  // the canvas reference: one canvas unit a pixel
    UiComponentsTest() {
        events = engine::CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    }
    // A 100 x 100 element at the screen's bottom-left corner; components added inside one build.
    template <typename... Components>
    engine::GameObject* MakeElement(engine::Vector2 size = {100, 100}) {
        // Components are added in the order of the template arguments, so a test lists Image
        // before the Button or the component that works with it.
        app->BeginBuild();
        auto* go = engine::CreateGameObject("element", canvas->transform());
        auto* rt = engine::ui::RectTransform::Ensure(go);
        // With anchors and pivot at zero the rect runs from (0, 0) to its size: for the default
        // size (50, 50) is the middle and (500, 500) is well outside.
        rt->anchorMin_ = rt->anchorMax_ = rt->pivot_ = {0, 0};
        rt->sizeDelta_ = size;
        (go->AddComponent<Components>(), ...);
        app->EndBuild();
        return go;
    }
    // Processes the event in the same call, so its effect can be checked without a frame passing.
    void Send(PointerAction action, Vector2 at) {
        events->PushPointerEvent({0, at, action});
        events->ProcessEvents();
    }
    engine::ui::EventSystem* events;
    engine::ui::Canvas* canvas;
};

TEST_F(UiComponentsTest, HoldToTriggerRepeatsTheClickWhileHeld) {
    // Held for half a second, an interactable button gets 3 repeated clicks and a disabled one
    // none. The release then adds the button's own click, 4 in all, or still 0 when disabled.
    const std::pair<bool, int> cases[] = {{true, 3}, {false, 0}};
    for (auto [interactable, clicks] : cases) {
        SCOPED_TRACE(interactable);
        auto* go = MakeElement<engine::ui::Image, engine::ui::Button, HoldToTriggerButton>();
        auto* button = go->GetComponent<engine::ui::Button>();
        button->interactable_ = interactable;
        int count = 0;
        auto sub = button->onClick_.Subscribe([&count] { ++count; });
        Send(PointerAction::Down, {50, 50});
        Tick(30);  // 0.5 s
        EXPECT_EQ(count, clicks) << "while held";
        Send(PointerAction::Up, {50, 50});
        Tick(30);
        EXPECT_EQ(count, clicks + (interactable ? 1 : 0)) << "the release is the button's own click; no more repeats";
        // Both cases put their element in the same corner, so the old one is destroyed and given a
        // frame to go before the next is pressed.
        engine::Destroy(go);
        Tick();
    }
}

TEST_F(UiComponentsTest, HoldToScaleGrowsWhileHeldAndOver) {
    auto* go = MakeElement<engine::ui::Image, engine::ui::Button, HoldToScaleButton>();
    auto* hold = go->GetComponent<HoldToScaleButton>();
    const Vector3 big{1.2f, 1.2f, 1.2f}, normal = Vector3::one();
    struct Step {
        PointerAction action;
        Vector2 at;
        Vector3 scale;
    };
    // The scale follows two conditions together, pressed and over the element. Leaving while
    // pressed shrinks it and coming back grows it again. After the release neither a move over the
    // element nor a second Up changes anything.
    const Step steps[] = {
        {PointerAction::Down, {50, 50}, big},     {PointerAction::Move, {500, 500}, normal},
        {PointerAction::Move, {50, 50}, big},     {PointerAction::Up, {50, 50}, normal},
        {PointerAction::Move, {60, 60}, normal},  {PointerAction::Up, {60, 60}, normal},
    };
    for (const auto& s : steps) {
        Send(s.action, s.at);
        EXPECT_EQ(go->transform()->localScale(), s.scale);
    }
    // Disabling must end the hold by itself, as no Up arrives in between. Both the flag and the
    // scale are checked without a Tick.
    Send(PointerAction::Down, {50, 50});
    go->SetActive(false);
    EXPECT_FALSE(hold->IsHolding());
    EXPECT_EQ(go->transform()->localScale(), normal) << "disabled while held";
    go->SetActive(true);
    go->GetComponent<engine::ui::Button>()->interactable_ = false;
    // Ends the press begun before the object was disabled, so that the Down after it is a new
    // press and tests the interactable flag alone.
    Send(PointerAction::Up, {50, 50});
    Send(PointerAction::Down, {50, 50});
    EXPECT_EQ(go->transform()->localScale(), normal) << "not interactable";
}

TEST_F(UiComponentsTest, HyperlinksOpenOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    // The opener records the address instead of opening it, and returns true to report success. It
    // refers to a local vector, so it has to be taken out again before the test returns.
    engine::Platform::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* go = MakeElement<engine::ui::Text, TextHyperlink>({400, 20});
    auto* label = go->GetComponent<engine::ui::Text>();
    label->fontSize = 10;  // 5 pixels a character
    struct Case {
        std::string text;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"<link=\"https://example.org/privacy\">policy</link>", {"https://example.org/privacy"}},
        {"<link=mailto:help@example.org>mail</link>", {"mailto:help@example.org"}},
        {"<link=\"file:///etc/passwd\">file</link>", {}},
        {"<link=\"javascript:alert(1)\">script</link>", {}},
        {"no link here", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        opened.clear();
        label->text = c.text;
        // The tap lands inside the 400 x 20 label, one character's width from its left edge. Each
        // link wraps its whole text, so the tap is on the link whichever letter is there.
        Send(PointerAction::Down, {5, 15});
        Send(PointerAction::Up, {5, 15});
        EXPECT_EQ(opened, c.opened);
    }
    engine::Platform::SetUrlOpener(nullptr);
}

TEST_F(UiComponentsTest, SpriteAnimationStepsWithGameTimeFromARandomStart) {
    // A fixed seed makes the random start the same on each run; the checks below still work from
    // whatever start comes out.
    engine::Random::InitState(7);
    app->BeginBuild();
    auto* go = engine::CreateGameObject("anim", canvas->transform());
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* anim = go->AddComponent<UISpriteAnimation>();
    // Set inside the build so that start-up sees it: by EndBuild the 0.005 has been replaced with
    // 0.1.
    anim->SwapDelay = 0.005f;
    for (const char* name : {"a", "b", "c", "d"}) anim->SpriteList.push_back({name, {0, 0, 1, 1}, {}});
    app->EndBuild();
    EXPECT_FLOAT_EQ(anim->SwapDelay, 0.1f) << "too short a delay";
    EXPECT_EQ(image->sprite.texture, "a");

    Tick(1, 0.1f);
    // Works the random start back from the first step. Index 2 after frame 1 gives offset 1, so
    // frame 2 must show (2 + 1) % 4 = 3. Adding 4 keeps the remainder from going negative when the
    // index is 0.
    int offset = (anim->CurrentIndex() - 1 + 4) % 4;
    for (int frame = 2; frame <= 9; ++frame) {
        Tick(1, 0.1f);
        EXPECT_EQ(anim->CurrentIndex(), (frame + offset) % 4) << frame;
        EXPECT_EQ(image->sprite.texture, anim->SpriteList[static_cast<std::size_t>(anim->CurrentIndex())].texture);
    }
}

TEST_F(UiComponentsTest, AutoFitScalesSoThePictureCoversTheRect) {
    struct Case {
        Vector2 rect, picture;
        float factor;
    };
    // The factor is what a picture fitted inside the rect still lacks to cover it. A 400 x 100
    // picture fits a 200 x 100 rect as 200 x 50 and needs 2 to fill the height. A picture without
    // a size gives 1, not a division by zero.
    const Case cases[] = {{{200, 100}, {100, 100}, 2}, {{200, 100}, {400, 100}, 2}, {{100, 100}, {100, 100}, 1}, {{100, 100}, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.x << "x" << c.picture.y);
        auto* go = MakeElement<engine::ui::Image, ImageAutoFit>(c.rect);
        go->GetComponent<engine::ui::Image>()->sprite.size = c.picture;
        // The fit multiplies the scale already there: with factor 2, (1, 0.5, 1) becomes (2, 1,
        // 2).
        go->transform()->SetLocalScale({1, 0.5f, 1});
        Tick();
        EXPECT_EQ(go->transform()->localScale(), (Vector3{c.factor, 0.5f * c.factor, c.factor}));
        EXPECT_EQ(go->GetComponent<ImageAutoFit>(), nullptr) << "removed itself";
        engine::Destroy(go);
        Tick();
    }
}

TEST_F(UiComponentsTest, DontDestroyOnLoadKeepsItsObjectAcrossSceneLoads) {
    engine::SceneManager::RegisterBuilder(0, "Zero", [](engine::Scene&) {});
    auto* kept = engine::CreateGameObject("kept");
    kept->AddComponent<DontDestroyOnLoad>();
    // A Ref turns false once its object is destroyed, so it can be asked after the load, when a
    // raw pointer might dangle.
    engine::Ref<engine::GameObject> keptRef(kept);
    engine::Ref<engine::GameObject> other(engine::CreateGameObject("other"));
    Tick();
    engine::SceneManager::LoadScene(0);
    Tick();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(other);
    // The component takes itself off, yet its object stays kept.
    EXPECT_EQ(keptRef->GetComponent<DontDestroyOnLoad>(), nullptr);
}

TEST_F(UiComponentsTest, FpsDisplaySmoothsTheFrameTimeIntoATopLeftLabel) {
    // 1 / 0.016 is 62.5 and is shown as 62. A frame time of zero reads 0 fps instead of dividing
    // by zero.
    const std::pair<float, const char*> labels[] = {{0.016f, "16.0 ms (62 fps)"}, {0.02f, "20.0 ms (50 fps)"}, {0, "0.0 ms (0 fps)"}};
    for (auto [seconds, text] : labels) EXPECT_EQ(FPSDisplay::Label(seconds), text);

    auto* fps = engine::CreateGameObject("FPS")->AddComponent<FPSDisplay>();
    Tick(1, 0.02f);
    // Each frame closes a tenth of the gap to the real frame time: 0 + 0.1 x 0.02 = 0.002, then
    // 0.002 + 0.1 x 0.018 = 0.0038.
    EXPECT_FLOAT_EQ(fps->SmoothedFrameTime(), 0.002f);
    Tick(1, 0.02f);
    EXPECT_FLOAT_EQ(fps->SmoothedFrameTime(), 0.0038f);
    EXPECT_EQ(fps->LabelText()->text, FPSDisplay::Label(0.0038f));
    EXPECT_EQ(fps->LabelText()->fontSize, 22) << "2 % of 1080, to the nearest";
    // World y grows upwards, so a top edge at 1080 is the top of the screen. The strip keeps the
    // exact 21.6 while the font size is rounded.
    engine::ui::Rect strip = fps->LabelText()->rectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(strip.yMax(), 1080);
    EXPECT_NEAR(strip.height, 21.6f, 1e-3f);
    EXPECT_EQ(strip.x, 0);
}

}  // namespace
