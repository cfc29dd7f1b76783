#pragma once
// A button that grows towards ScaleRatio times its rest scale while it is held, and shrinks back when let
// go, ScaleSpeed seconds from rest to peak in unscaled time (so it also moves while the game is paused).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane::UI {

class UIButtonScaleOnTouch : public engine::Behaviour,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
public:
    engine::Vector3 ScaleRatio{1.15f, 1.15f, 1};
    float ScaleSpeed = 0.08f;

    // Kept for callers of the older button; the hold alone drives the scale.
    void SetScale(bool) {}
    bool IsHeld() const { return mOnSelect; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

private:
    engine::Ref<engine::ui::Button> mButton;
    engine::Vector3 mOriginScale = engine::Vector3::one();
    float mScaleProgress = 0;
    bool mOnSelect = false;
    bool warned_ = false;
};

}  // namespace Corvane::UI
