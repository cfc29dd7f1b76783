/*
 * Links the drawn touch widgets with the touch controls in both directions, once per late update.
 * HandOver sends the widgets' screen areas to the controls, then MoveKnob and ShowPresses read
 * axes and buttons back to place the knob and set the fades. Without current controls no areas are
 * sent, and the widgets show their resting look.
 */
#include "battle/TouchControlRig.h"

#include "engine/input/TouchControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void TouchControlRig::LateUpdate() {
    HandOver();
    MoveKnob();
    ShowPresses();
}

// On an overlay canvas a UI element's world rectangle is its screen rectangle, origin bottom-left.
void TouchControlRig::HandOver() const {
    engine::TouchControls* controls = engine::TouchControls::Current();
    if (!controls) return;
    if (stick_) {
        // Laid out by the canvas earlier in this frame's late update.
        engine::ui::Rect area = stick_->WorldRectAsSynced();
        // Half the width is the radius, so the height of the base plays no part.
        controls->SetStickArea(area.center(), area.width * 0.5f);
    }
    for (const Widget& widget : buttons_) {
        if (!widget.rect) continue;
        engine::ui::Rect area = widget.rect->WorldRectAsSynced();
        controls->SetButtonArea(widget.button, widget.round ? engine::ScreenArea::Circle(area.center(), area.width * 0.5f)
                                                            : engine::ScreenArea::Rectangle(area.center(), {area.width, area.height}));
    }
}

void TouchControlRig::MoveKnob() const {
    engine::TouchControls* controls = engine::TouchControls::Current();
    if (!knob_ || !stick_) return;
    engine::Vector2 deflection = controls ? engine::Vector2{controls->GetAxis("Horizontal"), controls->GetAxis("Vertical")} : engine::Vector2{};
    // The knob's edge meets the base's edge at full deflection: a base 200 wide with a knob 80
    // wide gives a reach of 60.
    float reach = (stick_->rect().width - knob_->rect().width) * 0.5f;
    knob_->SetAnchoredPosition(deflection * reach);
}

void TouchControlRig::ShowPresses() const {
    engine::TouchControls* controls = engine::TouchControls::Current();
    for (const Look& look : looks_) {
        if (!look.group) continue;
        // The stick counts as held only while an axis is off zero, so a thumb resting at its
        // centre leaves it translucent.
        bool held = controls && (look.button.empty() ? controls->GetAxis("Horizontal") != 0 || controls->GetAxis("Vertical") != 0
                                                     : controls->GetButton(look.button));
        look.group->alpha = held ? 1 : kRestAlpha;
    }
}
