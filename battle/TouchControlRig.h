#pragma once
// The on-screen stick and buttons of the battle HUD: hands each widget's screen rectangle to the run's touch
// controls every frame, so they follow screen-size and layout changes, and moves the stick's knob. The widgets
// stay translucent at rest, so the fight shows through them, and are fully drawn while held.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

class TouchControlRig : public engine::Behaviour {
public:
    struct Widget {
        std::string button;  // a touch-control button name
        engine::Ref<engine::ui::RectTransform> rect;
        bool round = true;  // a circle inside the rectangle, else the rectangle itself
    };

    engine::Ref<engine::ui::RectTransform> stick_;  // the round base the thumb goes down on
    engine::Ref<engine::ui::RectTransform> knob_;   // follows the stick's deflection inside the base
    std::vector<Widget> buttons_;

    static constexpr float kRestAlpha = 0.45f;
    // The fade of a widget: the stick's when `button` is empty.
    struct Look {
        std::string button;
        engine::Ref<engine::ui::CanvasGroup> group;
    };
    std::vector<Look> looks_;

    void LateUpdate() override;

private:
    void HandOver() const;
    void MoveKnob() const;
    void ShowPresses() const;
};
