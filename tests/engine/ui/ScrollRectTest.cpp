/*
 * Drives a vertical scroll view frame by frame and compares the content's position and velocity
 * with worked-out numbers. Speed is either set directly or built up by pointer events: Send
 * handles an event at once without a frame, while Pointer leaves it for the next Tick. Each test
 * starts with the content at 0.
 */
#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A 400 x 400 view at (100, 100) over a 400 x 1200 list whose top starts at the view's top: the list can
// move up (anchored y grows) from 0 to 800.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        Image* view = MakeImage("view", MakeCanvas("Canvas"), {100, 100, 400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Ensure(CreateGameObject("content", view->transform()));
        // Anchors and pivot share the top left corner, so y is simply how far the list has moved
        // up from the view's top.
        content->anchorMin_ = content->anchorMax_ = content->pivot_ = {0, 1};
        content->sizeDelta_ = {400, 1200};
        content->SetAnchoredPosition({0, 0});
        scroll->content_ = content;
        scroll->horizontal_ = false;
    }
    float Y() const { return content->anchoredPosition().y; }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, InertiaSlowsByTheDecelerationRatePerSecond) {
    scroll->movementType_ = ScrollRect::MovementType::Clamped;
    scroll->SetVelocity({0, 1000});
    // Each 0.1 s step first multiplies the speed by about 0.8185, which makes 0.135 over a whole
    // second, then moves by the slowed speed: 1000 becomes 818.528, and 0.1 s of that is 81.853.
    const std::pair<float, float> steps[] = {{81.853f, 818.528f}, {148.852f, 669.988f}, {203.692f, 548.403f}};
    for (auto [y, v] : steps) {
        Tick(1, 0.1f);
        EXPECT_NEAR(Y(), y, 0.01f);
        EXPECT_NEAR(scroll->velocity().y, v, 0.01f);
    }
    scroll->SetVelocity({0, 0.9f});
    Tick(1, 0.1f);
    EXPECT_EQ(scroll->velocity().y, 0) << "below one pixel a second it stops";
}

TEST_F(ScrollRectTest, BoundsClampOrSpringBack) {
    scroll->movementType_ = ScrollRect::MovementType::Clamped;
    // An unclamped first step would add about 82 and pass 800, so the limit has to act from the
    // first frame.
    content->SetAnchoredPosition({0, 750});
    scroll->SetVelocity({0, 1000});
    for (int i = 0; i < 3; ++i) {
        Tick(1, 0.1f);
        EXPECT_FLOAT_EQ(Y(), 800) << "stops at the end of the list";
    }

    scroll->movementType_ = ScrollRect::MovementType::Elastic;
    scroll->StopMovement();
    content->SetAnchoredPosition({0, -100});
    float last = Y();
    for (int i = 0; i < 60; ++i) {
        Tick();
        EXPECT_GE(Y(), last) << "frame " << i;
        EXPECT_LE(Y(), 0) << "no overshoot, frame " << i;
        last = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.05f) << "back within a second";
}

TEST_F(ScrollRectTest, DraggingMovesTheContentFromWhereTheDragBeganWithRubberPastTheEnds) {
    Send(PointerAction::Down, {300, 300});
    Send(PointerAction::Move, {300, 320});  // the drag begins here, past the threshold
    Send(PointerAction::Move, {300, 420});
    EXPECT_NEAR(Y(), 100, 0.01f);
    Send(PointerAction::Move, {300, 220});  // 100 past the top end: moves less than the pointer
    // The drag counts from 320, so 220 asks for -100. In a 400 high view that is damped to (1 - 1
    // / (100 * 0.55 / 400 + 1)) * 400 = 48.352.
    EXPECT_NEAR(Y(), -48.352f, 0.01f);
    Send(PointerAction::Up, {300, 220});
    Tick(120);
    EXPECT_NEAR(Y(), 0, 0.01f) << "springs back once released";
}

TEST_F(ScrollRectTest, AFlickGlidesOnAfterReleaseAndAPressStopsIt) {
    Pointer(PointerAction::Down, {300, 200});
    Tick();
    for (int i = 1; i <= 8; ++i) {
        // One move per frame gives the drag a speed over time: 20 pixels at 60 frames a second is
        // 1200, well above the 600 checked.
        Pointer(PointerAction::Move, {300, 200.0f + 20.0f * static_cast<float>(i)});
        Tick();
    }
    Pointer(PointerAction::Up, {300, 360});
    Tick();
    float released = Y();
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 600) << "about 20 pixels a frame";
    Tick();
    EXPECT_GT(Y(), released);
    EXPECT_LT(scroll->velocity().y, speed);

    Send(PointerAction::Down, {300, 300});
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

}  // namespace
}  // namespace uitest
