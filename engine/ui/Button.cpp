/*
 * Keeps two flags from the pointer notifications and derives the tint from them at each change.
 * The header's LateUpdate derives it again, so a change to interactable_ or to a canvas group
 * shows without a pointer event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    // Unusable wins over pressed: a held button that stops being interactable shows the disabled
    // colour.
    Color c = !IsInteractable() ? colors_.disabledColor : IsPressed() ? colors_.pressedColor : colors_.normalColor;
    g->SetTint({c.r * colors_.colorMultiplier, c.g * colors_.colorMultiplier, c.b * colors_.colorMultiplier, c.a * colors_.colorMultiplier});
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
    // The press flags are kept even while the button is unusable; only the click is held back.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Button::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    ApplyTint();
}

}  // namespace engine::ui
