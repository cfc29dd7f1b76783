/*
 * Pointer events switch the transform between ScaleValue and the scale recorded in Awake, with
 * mHolding linking a press to later enter and exit events.
 */
#include "framework/ui/HoldToScaleButton.h"

#include "engine/core/GameObject.h"

namespace Corvane::UI {

void HoldToScaleButton::Awake() {
    mOriginalScale = transform()->localScale();
    mButton = GetComponent<engine::ui::Button>();
}

void HoldToScaleButton::Restore() { transform()->SetLocalScale(mOriginalScale); }

void HoldToScaleButton::OnDisable() {
    // A button disabled in mid-press may get no release, so the hold ends here and it reappears at
    // its original size.
    mHolding = false;
    Restore();
}

void HoldToScaleButton::OnPointerDown(const engine::ui::PointerEventData&) {
    mHolding = mButton && mButton->IsInteractable();
    if (mHolding) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerUp(const engine::ui::PointerEventData&) {
    mHolding = false;
    Restore();
}

void HoldToScaleButton::OnPointerEnter(const engine::ui::PointerEventData&) {
    if (mHolding) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerExit(const engine::ui::PointerEventData&) {
    if (mHolding) Restore();
}

}  // namespace Corvane::UI
