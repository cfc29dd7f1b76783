/*
 * Adds up frame time during a hold and fires at most one click per frame.
 */
#include "framework/ui/HoldToTriggerButton.h"

#include "engine/core/Time.h"

namespace Corvane::UI {

void HoldToTriggerButton::OnPointerDown(const engine::ui::PointerEventData&) {
    mHoldTime = 0;
    mHolding = mButton && mButton->IsInteractable();
}

void HoldToTriggerButton::Update() {
    if (!mHolding || !mButton || !mButton->IsInteractable()) return;
    mHoldTime += engine::Time::deltaTime();
    if (mHoldTime < RateTime) return;
    // Keeps the remainder: frames of 0.1 s click at 0.2 and carry 0.05 over.
    mHoldTime -= RateTime;
    mButton->onClick.Invoke();
}

}  // namespace Corvane::UI
