/*
 * The pointer handlers share one hold flag and set the scale at once, with no per-frame work.
 * Awake has to run before them, since it finds the button and stores the scale to go back to.
 */
#pragma once
// Grows a button to ScaleValue while it is held down and the pointer is over it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane::UI {

class HoldToScaleButton : public engine::Behaviour,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler {
public:
    // An absolute scale.
    engine::Vector3 ScaleValue{1.2f, 1.2f, 1.2f};

    // Stays true while a pressed pointer is off the button; a press on a non-interactable button
    // never sets it.
    bool IsHolding() const { return holding_; }

    void Awake() override;
    // Ends the hold, so a button hidden in mid-press does not come back enlarged.
    void OnDisable() override;
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void OnPointerEnter(const engine::ui::PointerEventData& data) override;
    void OnPointerExit(const engine::ui::PointerEventData& data) override;

private:
    void Restore();

    engine::Vector3 originalScale_ = engine::Vector3::one();
    engine::Ref<engine::ui::Button> mButton;
    bool holding_ = false;
};

}  // namespace Corvane::UI
