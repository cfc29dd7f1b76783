/*
 * Scrolls a content rectangle inside a view by rewriting the content's anchored position.
 * UpdateBounds measures both rectangles in the view's local space and caches them; the offset and
 * normalized-position maths read that cache, so it has to be refreshed before they run. A drag
 * places the content relative to where the drag began. LateUpdate then measures the drag's
 * velocity or, with no drag, glides and springs the content, and reports changes last.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Ensure(gameObject());
}

Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
    RectTransform* view = ViewRect();
    view->GetWorldCorners();  // syncs the chain
    return view->transform()->InverseTransformPoint(screen).xy();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    viewBounds_ = view->rect();
    RectTransform* c = content_.get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    std::array<Vector2, 4> corners;
    auto world = c->GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) corners[i] = view->transform()->InverseTransformPoint(world[i]).xy();
    Rect bounds = Rect::Bounds(corners);
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 centre = bounds.center(), size = bounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(viewBounds_.size(), axis) - At(size, axis);
        // With a view 100 wide and content at 0..40 with pivot 0, the excess is 60: the centre
        // moves from 20 to 50 and the bounds become 0..100, so the edge at the pivot stays put.
        if (excess > 0) {
            At(centre, axis) -= excess * (At(c->pivot_, axis) - 0.5f);
            At(size, axis) = At(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the move that brings the content back over the view once it is shifted by delta. Content
// at 20..320 over a view at 0..100 gives a minOffset of -20. UpdateBounds has padded the content
// to at least the view's size, so the two ends do not ask for opposite moves.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    if (horizontal_) {
        float maxOffset = viewBounds_.xMax() - max.x, minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float maxOffset = viewBounds_.yMax() - max.y, minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below viewSize: 100 past the bound in a view of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of exp(-x); it stays between 0 and 1 for x of zero or more, so a
    // long frame still decays.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content_) return;
    UpdateBounds();
    pointerStartLocal_ = LocalCursor(data.position);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !content_) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber band's
    // shortening does not build up and the content follows the pointer again when dragged back.
    Vector2 position = contentStartPosition_ + (LocalCursor(data.position) - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Position now sits on the bound, and subtracting moves it past again: dragged 100 too far
        // in a view of 100, the content shows about 35.5 beyond.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::MoveFreely(float dt) {
    Vector2 offset = CalculateOffset({});
    if (offset == Vector2{} && velocity_ == Vector2{}) return;
    Vector2 start = content_->anchoredPosition(), position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = At(velocity_, axis);
        if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
            At(position, axis) = SmoothDamp(At(start, axis), At(start, axis) + At(offset, axis), v, elasticity_, dt);
            // Snapping small speeds to zero lets the early return above take effect once the
            // content rests.
            if (std::fabs(v) < 1) v = 0;
        } else if (inertia_) {
            // Raising to the power of dt makes the decay independent of the frame rate: two steps
            // of 0.5 s leave the same share as one of 1 s.
            v *= std::pow(decelerationRate_, dt);
            if (std::fabs(v) < 1) v = 0;
            At(position, axis) += v * dt;
        } else {
            v = 0;
        }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
        if (!dragging_) MoveFreely(dt);
        if (dragging_ && inertia_) {
            Vector2 now = (content_->anchoredPosition() - prevPosition_) / dt;
            float t = Mathf::Clamp01(dt * 10);
            // At a dt of 0.02 t is 0.2, so a fifth of the new measure is blended in and one jerky
            // frame does not set the release speed.
            velocity_ = velocity_ + (now - velocity_) * t;
        }
    }
    Vector2 position = content_->anchoredPosition();
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || !(position == prevPosition_)) {
        // Stored before the event, so a listener that moves the content is noticed in the next
        // LateUpdate.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = position;
        onValueChanged_.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedAlong(int axis) const {
    float view = At(viewBounds_.size(), axis), size = At(contentBounds_.size(), axis);
    float viewMin = At(viewBounds_.min(), axis), contentMin = At(contentBounds_.min(), axis);
    // Content that fits has nothing to scroll and would divide by about zero, so it reads as one
    // end or the other.
    if (size <= view + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (size - view);
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    // The inverse of NormalizedAlong: 0.25 with 300 of content and a view at 0..100 wants the
    // content's lower edge at 0 - 0.25 * 200 = -50.
    float wantedMin = At(viewBounds_.min(), axis) - value * hidden;
    Vector2 position = content_->anchoredPosition();
    float shift = wantedMin - At(contentBounds_.min(), axis);
    if (std::fabs(shift) <= 0.01f) return;
    At(position, axis) += shift;
    content_->SetAnchoredPosition(position);
    At(velocity_, axis) = 0;
    UpdateBounds();
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content_) return;
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

}  // namespace engine::ui
