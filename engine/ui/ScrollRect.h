#pragma once
// A scrolling view: dragging moves the content inside the viewport; on release it glides on with its
// velocity, slowing by decelerationRate per second, and springs back inside the bounds (Elastic) or stops
// at them (Clamped). Runs on unscaled time, so lists scroll while the game is paused.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // A child of the viewport.
    Ref<RectTransform> content_;
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Seconds the spring back takes, roughly.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // The share of the velocity left after one second.
    float decelerationRate_ = 0.135f;
    // The normalized position, whenever the content or the bounds moved.
    Event<Vector2> onValueChanged_;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void LateUpdate() override;
    void OnDisable() override;

    // Spring step of one axis, the critically damped form; updates the velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    // How far content dragged past its bound by overStretching moves.
    static float RubberDelta(float overStretching, float viewSize);

private:
    RectTransform* ViewRect() const;
    Vector2 LocalCursor(Vector2 screen) const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void MoveFreely(float deltaTime);

    Rect viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vector2 velocity_, prevPosition_, pointerStartLocal_, contentStartPosition_;
    bool dragging_ = false;
};

}  // namespace engine::ui
