/*
 * Pointer down and up switch the hold, and Update turns the held time into clicks on the button
 * that Awake found on the same object.
 */
#pragma once
// Repeats a button's click every RateTime seconds (game time) while it is held down.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane::UI {

class HoldToTriggerButton : public engine::Behaviour, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    // The first repeat comes after one full interval, as each press restarts the count.
    float RateTime = 0.15f;

    // Stays true if the button stops being interactable during the hold; Update then only pauses
    // the count.
    bool IsHolding() const { return holding_; }

    void Awake() override { mButton = GetComponent<engine::ui::Button>(); }
    void Update() override;
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override { holding_ = false; }

private:
    engine::Ref<engine::ui::Button> mButton;
    float holdTime_ = 0;
    bool holding_ = false;
};

}  // namespace Corvane::UI
