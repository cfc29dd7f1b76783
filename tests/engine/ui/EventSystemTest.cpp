/*
 * Sends pointer events to small scenes and checks who receives them, in which order, and how a
 * button reacts. In the routing tests, probe components write each callback into one shared log,
 * which is compared as a whole, so a missing, extra or misplaced event fails the case. The button
 * tests count clicks through a subscription and read the image's tint instead. Positions are
 * screen pixels, and elements later in the tree lie above earlier ones.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Logs pointer callbacks as "name what", for example "btn down". It has no drag handlers, so a
// drag that starts on it goes to an ancestor that has them. The log pointer must be set before the
// first event, because Note uses it unchecked.
struct ClickProbe : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler, IPointerExitHandler {
    Log* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name() + " " + what); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
};

// Logs drag callbacks only. Without pointer handlers it leaves no enter or down entries, so in the
// expected logs "list" appears just for begin, drag and end.
struct DragProbe : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    Log* log = nullptr;
    void Note(const char* what) { log->push_back(gameObject()->name() + " " + what); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
};

class EventRoutingTest : public UiFixture {
protected:
    // Adds an image with a probe that writes to the fixture's log. The log is set right after the
    // component is added, before any event can be sent.
    template <typename Probe = ClickProbe>
    Image* Probed(const std::string& name, Component* parent, Rect box) {
        Image* image = MakeImage(name, parent, box);
        image->gameObject()->AddComponent<Probe>()->log = &log;
        return image;
    }
    void BuildScene() {
        Canvas* over = MakeCanvas("Over", 1);  // made first, drawn last
        Probed("top", over, {1500, 800, 100, 100});

        Canvas* canvas = MakeCanvas("Canvas", 0);
        // Covers 1920 x 1080 and is the first child of its canvas, so it takes the presses that
        // miss everything above it.
        Probed("back", canvas, {0, 0, 1920, 1080});
        Image* button = Probed("btn", canvas, {100, 100, 200, 100});
        // Has no probe of its own; presses on it are expected to reach btn, its parent.
        MakeImage("label", button, {10, 10, 50, 50});
        // decor and hidden cover btn exactly and come after it, so they would take its presses if
        // raycastTarget_ or the active flag were ignored. ghost spans x 250 to 450 and overlaps
        // btn only from 250 to 300.
        Probed("decor", canvas, {100, 100, 200, 100})->raycastTarget_ = false;
        Probed("hidden", canvas, {100, 100, 200, 100})->gameObject()->SetActive(false);
        Probed("ghost", canvas, {250, 100, 200, 100})->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        RectTransform* clip = MakeBox("clip", canvas, {500, 500, 100, 100});
        clip->gameObject()->AddComponent<RectMask2D>();
        // big reaches from 500 to 800 on both axes, but the mask leaves only 500 to 600 to hit.
        // That is why (550, 550) finds it and (700, 700) falls through to back.
        Probed("big", clip, {0, 0, 300, 300});
        Image* list = Probed<DragProbe>("list", canvas, {1000, 100, 400, 400});
        Probed("item", list, {0, 0, 100, 100});
        Image* card = Probed("card", canvas, {1500, 100, 200, 200});
        Probed("badge", card, {50, 50, 50, 50});
    }
    Log log;
};

TEST_F(EventRoutingTest, PointersReachTheTopmostTargetAndItsHandlers) {
    BuildScene();
    struct Step {
        PointerAction action;
        Vector2 at;
    };
    constexpr auto D = PointerAction::Down;
    constexpr auto M = PointerAction::Move;
    constexpr auto U = PointerAction::Up;
    struct Case {
        const char* what;
        std::int64_t pointer;
        std::vector<Step> steps;
        Log expected;
    };
    // The exit after the click belongs to pointers other than the mouse, which stop hovering once
    // released; the mouse case below ends without one.
    const Log buttonClick{"btn enter", "btn down", "btn up", "btn click", "btn exit"};
    // Every case has its own pointer id, so no press or hover state carries over although the
    // scene is shared. A move of 5 pixels from the press still clicks; at 25 pixels list begins
    // its drag, item gets its up early, and no click follows. Without a drag handler, as with btn,
    // the up still goes to the pressed element after the pointer has left it, but the click is
    // dropped. Moving from card onto badge inside it does not exit card.
    const std::vector<Case> cases = {
        {"press and release click; decorations and hidden elements above are skipped", 0, {{D, {150, 150}}, {U, {150, 150}}}, buttonClick},
        {"an element without handlers passes to its parent", 1, {{D, {115, 115}}, {U, {115, 115}}}, buttonClick},
        {"a group that does not block lets the one below take it", 2, {{D, {275, 150}}, {U, {275, 150}}}, buttonClick},
        {"past the element below, the back takes it", 3, {{D, {400, 150}}, {U, {400, 150}}},
         {"back enter", "back down", "back up", "back click", "back exit"}},
        {"inside the mask", 4, {{D, {550, 550}}, {U, {550, 550}}}, {"big enter", "big down", "big up", "big click", "big exit"}},
        {"outside the mask the clipped part is not hit", 5, {{D, {700, 700}}, {U, {700, 700}}},
         {"back enter", "back down", "back up", "back click", "back exit"}},
        {"a canvas of higher order is on top whatever its age", 6, {{D, {1550, 850}}, {U, {1550, 850}}},
         {"top enter", "top down", "top up", "top click", "top exit"}},
        {"a move below the drag threshold still clicks", 7, {{D, {1050, 150}}, {M, {1055, 150}}, {U, {1055, 150}}},
         {"item enter", "item down", "item up", "item click", "item exit"}},
        {"a drag takes the press and its click away", 8, {{D, {1050, 150}}, {M, {1050, 155}}, {M, {1050, 175}}, {U, {1050, 175}}},
         {"item enter", "item down", "list begin", "item up", "list drag", "list end", "item exit"}},
        {"released elsewhere: no click", 9, {{D, {150, 150}}, {M, {700, 150}}, {U, {700, 150}}},
         {"btn enter", "btn down", "btn exit", "back enter", "btn up", "back exit"}},
        {"enter and exit follow the nesting; the mouse stays over what it left", PointerEvent::kMouseId,
         {{M, {1650, 250}}, {M, {1560, 160}}, {M, {1650, 250}}, {D, {1000, 900}}, {U, {1000, 900}}},
         {"card enter", "badge enter", "badge exit", "card exit", "back enter", "back down", "back up", "back click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The probes keep appending to the same log, so it is emptied before each case.
        log.clear();
        for (const Step& s : c.steps) Send(s.action, s.at, c.pointer);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(EventRoutingTest, TopmostIsTheLastDrawnDepthFirst) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* first = MakeBox("first", canvas, {0, 0, 100, 100});
    Image* firstChild = MakeImage("firstChild", first, {0, 0, 100, 100});
    Image* second = MakeImage("second", canvas, {0, 0, 100, 100});
    auto hits = EventSystem::RaycastAll({50, 50});
    // first is a plain box without a graphic, so it is not hit itself; its child and second are
    // the two hits, topmost first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, second->gameObject());
    EXPECT_EQ(hits[1].object, firstChild->gameObject());
    // As first sibling, second is drawn before the other branch, which puts firstChild on top.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(EventSystem::RaycastAll({50, 50}).front().object, firstChild->gameObject());
}

class ButtonTest : public UiFixture {
protected:
    // Makes a new canvas with a 100 x 100 button at its lower-left corner, so (50, 50) hits it.
    // The stored subscription is replaced on every call; clicks is not reset here, so a test that
    // calls this repeatedly must do so.
    Button* MakeButton() {
        Image* image = MakeImage("button", MakeCanvas("Canvas"), {0, 0, 100, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        subscription = button->onClick_.Subscribe([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
    Subscription subscription;
};

TEST_F(ButtonTest, ClicksOnlyWhileItAndEveryGroupAboveAllowIt) {
    struct Case {
        const char* what;
        bool interactable, groupInteractable, groupEnabled;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", true, true, true, 1},
        {"switched off", false, true, true, 0},
        {"a group above forbids it", true, false, true, 0},
        {"a disabled group does not count", true, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = MakeButton();
        // The group sits on the canvas object, above the button, to show that an ancestor can
        // block clicks.
        auto* group = button->transform()->parent()->gameObject()->AddComponent<CanvasGroup>();
        group->interactable = c.groupInteractable;
        group->SetEnabled(c.groupEnabled);
        button->interactable_ = c.interactable;
        clicks = 0;
        Click({50, 50});
        EXPECT_EQ(clicks, c.clicks);
        // The whole canvas goes, since the next case puts another button in the same place.
        Destroy(button->transform()->parent()->gameObject());
        Tick();
    }
}

TEST_F(ButtonTest, TintsWhilePressedAndOverIt) {
    Button* button = MakeButton();
    auto* image = button->GetComponent<Image>();
    Send(PointerAction::Down, {50, 50});
    EXPECT_EQ(image->tint(), button->colors_.pressedColor);
    // (500, 500) is outside the button. Leaving takes the pressed tint away but not the press
    // itself: coming back restores the tint, and the release still counts as one click.
    Send(PointerAction::Move, {500, 500});
    EXPECT_EQ(image->tint(), button->colors_.normalColor) << "pointer left while still down";
    Send(PointerAction::Move, {60, 60});
    EXPECT_EQ(image->tint(), button->colors_.pressedColor);
    Send(PointerAction::Up, {60, 60});
    EXPECT_EQ(image->tint(), button->colors_.normalColor);
    EXPECT_EQ(clicks, 1);
    button->interactable_ = false;
    // The tint is read after a frame has run, since no pointer event follows the change of
    // interactable_.
    Tick();
    EXPECT_EQ(image->tint(), button->colors_.disabledColor);
}

}  // namespace
}  // namespace uitest
