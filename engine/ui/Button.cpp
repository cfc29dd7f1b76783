/*
 * Turns pointer notifications into a tint and a click: down, up, enter and exit each set one flag
 * and retint at once, and LateUpdate retints so a change of interactability shows without any
 * event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    Color c = !IsInteractable() ? colors.disabledColor : IsPressed() ? colors.pressedColor : colors.normalColor;
    g->SetTint({c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a * colors.colorMultiplier});
}

void Button::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

// The event system skips disabled handlers, so no up or exit would arrive to clear the flags, and
// the button would come back still looking pressed.
void Button::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    ApplyTint();
}

}  // namespace engine::ui
