/*
 * Checks the timed UI effects (touch scaling, fitting, flashes, pulses and snow) by stepping
 * frames and comparing scale, position and colour with worked-out values. Elements hang under one
 * canvas, and Logged counts the error and warning lines the fixture collects, so a test can ask
 * for exactly one complaint. Effects that read their settings when enabled are set up on an
 * inactive object, which is then activated. Two tests go through UiLayout::Build instead, to show
 * that a JSON layout attaches the same effects by name.
 */
#include "engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/NotificationEffect.h"
#include "framework/ui/UIButtonScaleOnTouch.h"
#include "framework/ui/UIFlashFX.h"
#include "framework/ui/UIScaleToFit.h"
#include "framework/ui/UISnowEffect.h"
#include "framework/ui/UiBadge.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTabs.h"
#include "framework/ui/UiTheme.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace uitest;
using Corvane::Notice::NotificationEffect;
using Corvane::UI::UIButtonScaleOnTouch;
using Corvane::UI::UIFlashFX;
using Corvane::UI::UIScaleToFit;
using Corvane::UI::UISnowEffect;
using nlohmann::json;

class UiEffectsTest : public UiFixture {
protected:
    // Counts over the whole test, as nothing here clears the lists. A result of 1 after several
    // frames therefore also shows that the line isn't repeated each frame.
    long Logged(std::string_view part) const {
        auto has = [part](const std::string& line) { return line.find(part) != std::string::npos; };
        return std::count_if(errors.begin(), errors.end(), has) + std::count_if(warnings.begin(), warnings.end(), has);
    }
    // Without a parent the element goes straight under the canvas.
    GameObject* Element(const std::string& name, Vector2 size, Transform* parent = nullptr) {
        GameObject* object = CreateGameObject(name, parent ? parent : canvas->transform());
        RectTransform::Ensure(object)->sizeDelta_ = size;
        return object;
    }
    static float ScaleX(GameObject* object) { return object->transform()->localScale().x; }

    Canvas* canvas = MakeCanvas("Canvas");
};

TEST_F(UiEffectsTest, AHeldButtonGrowsHalfWayIn40MillisecondsAndShrinksBackTheSameTime) {
    GameObject* object = Element("Button", {200, 100});
    auto* button = object->AddComponent<Button>();
    auto* grow = object->AddComponent<UIButtonScaleOnTouch>();
    // The handler is called directly with an empty event, so no event system or pointer position
    // is involved.
    grow->OnPointerDown({});
    // Four frames of 10 ms make 40 ms, half of the way from 1 to 1.15, hence 1.075. The whole way
    // takes 80 ms, in both directions.
    Tick(4, 0.01f);
    EXPECT_NEAR(ScaleX(object), 1.075f, 1e-4f);
    EXPECT_NEAR(object->transform()->localScale().y, 1.075f, 1e-4f);
    EXPECT_NEAR(object->transform()->localScale().z, 1.0f, 1e-4f) << "the ratio leaves depth alone";

    button->interactable_ = false;
    // 100 ms is more than the 40 still needed, so this also shows that growth stops at 1.15.
    Tick(10, 0.01f);
    EXPECT_NEAR(ScaleX(object), 1.15f, 1e-4f) << "a held button that greys out keeps growing until let go";
    grow->OnPointerUp({});
    Tick(4, 0.01f);
    EXPECT_NEAR(ScaleX(object), 1.075f, 1e-4f);
    Tick(4, 0.01f);
    EXPECT_NEAR(ScaleX(object), 1.0f, 1e-4f);

    grow->OnPointerDown({});
    Tick(4, 0.01f);
    EXPECT_NEAR(ScaleX(object), 1.0f, 1e-4f) << "a grey button does not start to grow";
}

TEST_F(UiEffectsTest, ABadSettingChangesNothingAndLogsOneLine) {
    GameObject* still = Element("Still", {200, 100});
    still->AddComponent<Button>();
    auto* grow = still->AddComponent<UIButtonScaleOnTouch>();
    // With no speed the button can't grow. Five frames pass to show that the scale stays put and
    // the complaint comes once.
    grow->ScaleSpeed = 0;
    grow->OnPointerDown({});
    Tick(5);
    EXPECT_FLOAT_EQ(ScaleX(still), 1.0f);
    EXPECT_EQ(Logged("no scale speed"), 1);

    GameObject* parent = Element("Parent", {300, 100});
    // Fitting the height divides the parent's 100 by the element's own height, which is 0 here, so
    // the fit has to be refused.
    GameObject* flat = Element("Flat", {80, 0}, parent->transform());
    auto* fit = flat->AddComponent<UIScaleToFit>();
    fit->ScaleMode = UIScaleToFit::eRectOption::Height;
    fit->Fit();
    EXPECT_FLOAT_EQ(ScaleX(flat), 1.0f);
    EXPECT_EQ(Logged("no height to fit"), 1);

    GameObject* squashed = Element("Squashed", {80, 40}, parent->transform());
    // Keeping the width divides it by the horizontal scale. With a scale of 0 the width must stay
    // at 80.
    squashed->transform()->SetLocalScale({0, 1, 1});
    auto* keep = squashed->AddComponent<UIScaleToFit>();
    keep->KeepSize = UIScaleToFit::eRectOption::Width;
    keep->Fit();
    EXPECT_FLOAT_EQ(RectTransform::Ensure(squashed)->sizeDelta_.x, 80.0f);
    EXPECT_EQ(Logged("no horizontal scale"), 1);

    GameObject* badge = Element("Badge", {60, 60});
    auto* pulse = badge->AddComponent<NotificationEffect>();
    // The pulse starts when its object becomes active, so the object is hidden while the time is
    // set to 0 and then shown again to start with that value.
    badge->SetActive(false);
    pulse->ScaleTime = 0;
    badge->SetActive(true);
    Tick(5);
    EXPECT_FALSE(pulse->IsPulsing()) << "an endless pulse of no length would never end a frame";
    EXPECT_EQ(Logged("no scale time"), 1);
}

TEST_F(UiEffectsTest, ScaleToFitDoublesToItsParentsHeightAndKeepsItsVisibleWidth) {
    GameObject* parent = Element("Parent", {300, 100});
    GameObject* element = Element("Icon", {80, 50}, parent->transform());
    auto* fit = element->AddComponent<UIScaleToFit>();
    fit->ScaleMode = UIScaleToFit::eRectOption::Height;
    fit->KeepSize = UIScaleToFit::eRectOption::Width;
    // The scale is 100 / 50 = 2, and the width becomes 80 / 2 = 40, which at scale 2 still looks
    // 80 wide. The first frame must change nothing and the second does the work.
    Tick();
    EXPECT_FLOAT_EQ(ScaleX(element), 1.0f) << "it waits a frame for the layouts";
    Tick();
    EXPECT_FLOAT_EQ(ScaleX(element), 2.0f);
    EXPECT_FLOAT_EQ(RectTransform::Ensure(element)->sizeDelta_.x, 40.0f) << "half as wide, so it looks as wide as before";
    Tick(5);
    EXPECT_FLOAT_EQ(ScaleX(element), 2.0f) << "once only";
}

TEST_F(UiEffectsTest, FlashesComeEveryIntervalNeverFasterThanAFlashAndNeverTwiceAFrame) {
    // The slack is how far the count may be off. Flashes 3 s apart fall at about 0, 3 and 6 s, so
    // 3 fit into 8.9 s. With an interval of 0.25 s and a 1 s flash they fall at about 0, 1 and 2
    // s.
    const struct {
        const char* what;
        float duration, interval, seconds;
        int flashes, slack;
    } cases[] = {
        {"every 3 s", 1, 3, 8.9f, 3, 0},
        {"an interval under the flash waits the flash", 1, 0.25f, 2.9f, 3, 0},
        {"nothing at all: one a frame", 0, 0, 10 * kStep - 0.001f, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* element = Element("Shiny", {400, 120});
        // Kept inactive until the shine child and the settings are in place, so that the effect
        // starts with them and not with its defaults.
        element->SetActive(false);
        // The effect knows its shine by this child name; an element without such a child doesn't
        // flash.
        GameObject* shine = Element(UIFlashFX::kFlashChild, {60, 120}, element->transform());
        shine->AddComponent<Image>();
        RectTransform::Ensure(shine)->SetAnchoredPosition({-150, 0});
        auto* flash = element->AddComponent<UIFlashFX>();
        flash->Duration = c.duration;
        flash->Interval = c.interval;
        flash->DelayTime = 0;
        element->SetActive(true);
        // For the last case the limit lies just under ten steps, so rounding in the sum can't let
        // an eleventh frame in.
        for (float t = 0; t < c.seconds; t += kStep) Tick();
        EXPECT_LE(std::abs(flash->FlashCount() - c.flashes), c.slack) << flash->FlashCount();
        Destroy(element);
        Tick();
    }
}

TEST_F(UiEffectsTest, AFlashSweepsTheShineAcrossAndBouncesTheElementButNeedsItsShine) {
    GameObject* element = Element("Shiny", {400, 120});
    element->SetActive(false);
    GameObject* shine = Element(UIFlashFX::kFlashChild, {60, 120}, element->transform());
    auto* image = shine->AddComponent<Image>();
    // The sweep ends at the mirror image of this place, so starting at -150 it must finish at 150.
    RectTransform::Ensure(shine)->SetAnchoredPosition({-150, 0});
    auto* flash = element->AddComponent<UIFlashFX>();
    flash->Duration = 1;
    flash->DelayTime = 0;
    element->SetActive(true);
    for (int i = 0; i < 30; ++i) Tick();  // half-way through the flash
    EXPECT_NEAR(image->color.a, 0.8f, 0.05f);
    EXPECT_NEAR(ScaleX(element), 1.1f, 0.01f);
    // 62 frames in all, two more than the one-second flash needs, so the end values have settled:
    // shine across and faded out, element back at its own scale.
    for (int i = 0; i < 32; ++i) Tick();
    EXPECT_NEAR(RectTransform::Ensure(shine)->anchoredPosition().x, 150.0f, 0.5f);
    EXPECT_NEAR(image->color.a, 0.0f, 0.02f);
    EXPECT_NEAR(ScaleX(element), 1.0f, 0.01f);

    GameObject* plain = Element("Plain", {400, 120});
    auto* none = plain->AddComponent<UIFlashFX>();
    none->DelayTime = 0;
    // Five seconds without a delay would be ample for a flash, yet none may be counted when the
    // shine is missing.
    for (int i = 0; i < 300; ++i) Tick();
    EXPECT_EQ(none->FlashCount(), 0);
}

TEST_F(UiEffectsTest, ABadgePulsesWhileShownAndStopsWhenHidden) {
    GameObject* badge = Element("Badge", {60, 60});
    auto* pulse = badge->AddComponent<NotificationEffect>();
    for (int i = 0; i < 48; ++i) Tick();  // 0.8 s out
    EXPECT_NEAR(ScaleX(badge), 1.2f, 0.01f);
    // The way back takes another 0.8 s, so a full pulse lasts 96 frames.
    for (int i = 0; i < 48; ++i) Tick();
    EXPECT_NEAR(ScaleX(badge), 1.0f, 0.01f);
    // Stops part of the way out, where the scale is above 1. Otherwise the return to rest below
    // would prove nothing.
    for (int i = 0; i < 24; ++i) Tick();
    badge->SetActive(false);
    float stopped = ScaleX(badge);
    EXPECT_FALSE(pulse->IsPulsing());
    badge->SetActive(true);
    // Read straight after activation, with no frame between: the scale is reset on enabling, not
    // on the next step.
    EXPECT_FLOAT_EQ(ScaleX(badge), 1.0f) << "it starts again from rest";
    EXPECT_GT(stopped, 1.0f);
}

// Kit parts carry their behaviour by name; a placed part can add to it or turn a piece off.
TEST_F(UiEffectsTest, LayoutElementsCarryTheirBehavioursByName) {
    json parts = json::parse(R"({
      "Badge": {"kind": "image", "size": [60, 60], "behaviours": {"badge": {}, "pulse": {"scaleTo": 1.3}},
                "children": [{"name": "Count", "kind": "label", "stretch": true}]},
      "Tab": {"kind": "button", "size": [200, 80], "behaviours": {"scaleOnTouch": {}},
              "children": [{"name": "On", "kind": "image", "stretch": true}, {"name": "Label", "kind": "label", "stretch": true}]}
    })");
    // An element's behaviours are merged with its part's by name. Null takes the pulse off Quiet,
    // while B gets a flash on top of the scaleOnTouch it has from the part. Odd names a behaviour
    // that doesn't exist.
    json children = json::parse(R"([
      {"name": "Mail", "use": "Badge"},
      {"name": "Quiet", "use": "Badge", "behaviours": {"pulse": null}},
      {"name": "Tabs", "kind": "layout", "layout": "horizontal", "size": [600, 80], "behaviours": {"tabs": {}},
       "children": [{"name": "A", "use": "Tab"}, {"name": "B", "use": "Tab", "behaviours": {"flash": {"delay": 0}}}]},
      {"name": "Odd", "behaviours": {"wobble": {}}}
    ])");
    json document{{"parts", parts}, {"root", {{"name", "Screen"}, {"stretch", true}, {"children", children}}}};
    auto view = Corvane::UI::UiLayout::Build(document, "UI/Test", canvas->transform(), {}, Corvane::UI::UiTheme::FromJson(json::object(), "none"));

    auto* badge = view.Get<Corvane::UI::UiBadge>("Mail");
    ASSERT_NE(badge, nullptr);
    // Nothing here gives the badge its label, so the text shows that the build linked it to the
    // Count child.
    badge->SetCount(4);
    EXPECT_EQ(badge->countText_->text, "4");
    ASSERT_NE(view.Find("Mail")->GetComponent<NotificationEffect>(), nullptr);
    EXPECT_FLOAT_EQ(view.Find("Mail")->GetComponent<NotificationEffect>()->ScaleTo.x, 1.3f);
    EXPECT_EQ(view.Find("Quiet")->GetComponent<NotificationEffect>(), nullptr);

    auto* tabs = view.Get<Corvane::UI::UiTabs>("Tabs");
    ASSERT_NE(tabs, nullptr);
    // B is the second child, index 1. Choosing it shows its On child and hides A's.
    view.Get<Button>("Tabs/B")->onClick_.Invoke();
    EXPECT_EQ(tabs->Chosen(), 1);
    EXPECT_TRUE(view.Find("Tabs/B/On")->activeSelf());
    EXPECT_FALSE(view.Find("Tabs/A/On")->activeSelf());
    EXPECT_NE(view.Find("Tabs/B")->GetComponent<UIButtonScaleOnTouch>(), nullptr) << "the part's own behaviour stays";
    EXPECT_NE(view.Find("Tabs/B")->GetComponent<UIFlashFX>(), nullptr);
    EXPECT_EQ(Logged("element 'Odd' has an unknown behaviour 'wobble'"), 1);
}

TEST_F(UiEffectsTest, TheSnowOverlayStartsHiddenAndMovesOverItsSiblingsAScreenThatSnowsAlwaysKeepsItsOwn) {
    json children = json::parse(R"([
      {"name": "Overlay", "stretch": true, "behaviours": {"snow": {"count": 12, "size": [4, 8], "speed": 100}}},
      {"name": "Button", "kind": "button", "size": [200, 80]},
      {"name": "Falling", "stretch": true, "behaviours": {"snow": {"overlay": false, "count": 5}}},
      {"name": "Label", "kind": "label", "size": [200, 80]}
    ])");
    json document{{"root", {{"name", "Screen"}, {"stretch", true}, {"children", children}}}};
    engine::Random::InitState(7);
    // Takes the first number after the seed, then seeds again. If the build drew even one number
    // from the shared generator, the value read after it would differ from this one.
    float next = engine::Random::value();
    engine::Random::InitState(7);
    auto view = Corvane::UI::UiLayout::Build(document, "UI/Test", canvas->transform(), {}, Corvane::UI::UiTheme::FromJson(json::object(), "none"));
    EXPECT_EQ(engine::Random::value(), next) << "the snow leaves the game's random numbers to seeded matches";
    GameObject* overlay = view.Find("Overlay");
    GameObject* falling = view.Find("Falling");
    ASSERT_NE(UISnowEffect::I(), nullptr);
    EXPECT_EQ(UISnowEffect::I()->gameObject(), overlay) << "only the overlay is the instance";
    EXPECT_FALSE(overlay->activeSelf()) << "hidden until the event shows it";
    EXPECT_TRUE(falling->activeSelf());
    // An assert, not an expect, because the loop below would pass without checking anything if
    // there were no flakes.
    ASSERT_EQ(UISnowEffect::I()->flakes()->flakes_.size(), 12u);
    for (const auto& flake : UISnowEffect::I()->flakes()->flakes_) {
        EXPECT_GE(flake.size, 4);
        EXPECT_LE(flake.size, 8);
        EXPECT_FLOAT_EQ(flake.speed, 100);
    }
    // Straight after the build the overlay still has its place from the file. It needs frames to
    // become the last of the four siblings, index 3.
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), 0);
    Tick(2);
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), 3) << "drawn over its siblings";
    EXPECT_FALSE(falling->GetComponent<UISnowEffect::Flakes>()->raycastTarget_) << "taps go through the snow";
    EXPECT_EQ(Logged("snow"), 0);
}

TEST_F(UiEffectsTest, SnowflakesFallAtTheirSpeedAndComeBackInAtTheTop) {
    GameObject* object = Element("Snow", {1000, 500});
    auto* snow = object->AddComponent<UISnowEffect::Flakes>();
    // Positions are fractions of the area, with y counted from the bottom. In one second a flake
    // of speed 100 falls 100 / 500 = 0.2, so the first goes from 0.5 to 0.3 and the second from
    // 0.01 to below the edge.
    snow->flakes_ = {{0.5f, 0.5f, 10, 100, 0, 1}, {0.2f, 0.01f, 10, 100, 0, 1}};
    snow->Advance(1, {1000, 500});
    EXPECT_FLOAT_EQ(snow->flakes_[0].y, 0.3f) << "100 units of a 500-unit height";
    EXPECT_GT(snow->flakes_[1].y, 1) << "past the bottom it starts again above the top";
    // At speed 100 each step falls 0.02 of the height, two heights in all, so the flakes have to
    // come round again within the loop. The bounds leave a tenth on either side for entering and
    // leaving.
    for (int i = 0; i < 100; ++i) snow->Advance(0.1f, {1000, 500});
    for (const auto& flake : snow->flakes_) {
        EXPECT_GE(flake.y, -0.1f);
        EXPECT_LE(flake.y, 1.1f);
    }
}

}  // namespace
