/*
 * Follows a hold from pointer down until pointer up or disable, switching between the rest scale
 * and ScaleValue as the pointer leaves and returns.
 */
#include "framework/ui/HoldToScaleButton.h"

#include "engine/core/GameObject.h"

namespace Corvane::UI {

void HoldToScaleButton::Awake() {
    // Read once, so Restore discards any scale set on the object later.
    originalScale_ = transform()->localScale();
    mButton = GetComponent<engine::ui::Button>();
}

void HoldToScaleButton::Restore() { transform()->SetLocalScale(originalScale_); }

void HoldToScaleButton::OnDisable() {
    holding_ = false;
    Restore();
}

void HoldToScaleButton::OnPointerDown(const engine::ui::PointerEventData&) {
    holding_ = mButton && mButton->IsInteractable();
    if (holding_) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerUp(const engine::ui::PointerEventData&) {
    holding_ = false;
    Restore();
}

void HoldToScaleButton::OnPointerEnter(const engine::ui::PointerEventData&) {
    if (holding_) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerExit(const engine::ui::PointerEventData&) {
    // The hold itself goes on, so sliding back in enlarges the button again.
    if (holding_) Restore();
}

}  // namespace Corvane::UI
