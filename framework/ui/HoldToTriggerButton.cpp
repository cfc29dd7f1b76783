/*
 * Adds up game time during a hold and invokes the button's click when RateTime is reached.
 */
#include "framework/ui/HoldToTriggerButton.h"

#include "engine/core/Time.h"

namespace Corvane::UI {

void HoldToTriggerButton::OnPointerDown(const engine::ui::PointerEventData&) {
    holdTime_ = 0;
    holding_ = mButton && mButton->IsInteractable();
}

void HoldToTriggerButton::Update() {
    if (!holding_ || !mButton || !mButton->IsInteractable()) return;
    holdTime_ += engine::Time::deltaTime();
    if (holdTime_ < RateTime) return;
    // Carries the remainder over: 0.16 against 0.15 leaves 0.01. One frame fires at most one
    // click.
    holdTime_ -= RateTime;
    mButton->onClick_.Invoke();
}

}  // namespace Corvane::UI
