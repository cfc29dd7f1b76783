/*
 * Links the HUD widgets with the current touch controls in both directions once per frame. Widget
 * rectangles go out as touch areas, then axis and button states come back to place the knob and
 * set each widget's opacity. No touch state is kept here, so when there are no controls the knob
 * centres and the widgets fade to rest.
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
    if (Stick) {
        engine::ui::Rect area = Stick->WorldRect();
        // Half the width serves as the radius, so the base is expected to be square.
        controls->SetStickArea(area.center(), area.width * 0.5f);
    }
    for (const Widget& widget : Buttons) {
        if (!widget.rect) continue;
        engine::ui::Rect area = widget.rect->WorldRect();
        // A round widget ignores its height: 120 by 80 gives a radius of 60, reaching 20 past the
        // top and bottom.
        controls->SetButtonArea(widget.button, widget.round ? engine::ScreenArea::Circle(area.center(), area.width * 0.5f)
                                                            : engine::ScreenArea::Rectangle(area.center(), {area.width, area.height}));
    }
}

void TouchControlRig::MoveKnob() const {
    engine::TouchControls* controls = engine::TouchControls::Current();
    if (!Knob || !Stick) return;
    engine::Vector2 deflection = controls ? engine::Vector2{controls->GetAxis("Horizontal"), controls->GetAxis("Vertical")} : engine::Vector2{};
    // Lets the knob's edge just meet the base's at full deflection along an axis: a base of 200
    // and a knob of 80 give a reach of 60.
    float reach = (Stick->rect().width - Knob->rect().width) * 0.5f;
    Knob->SetAnchoredPosition(deflection * reach);
}

void TouchControlRig::ShowPresses() const {
    engine::TouchControls* controls = engine::TouchControls::Current();
    for (const Look& look : Looks) {
        if (!look.group) continue;
        // An empty name stands for the stick, which counts as held while either axis is off zero.
        bool held = controls && (look.button.empty() ? controls->GetAxis("Horizontal") != 0 || controls->GetAxis("Vertical") != 0
                                                     : controls->GetButton(look.button));
        look.group->alpha = held ? 1 : kRestAlpha;
    }
}
