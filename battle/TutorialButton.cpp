/*
 * Turns a click on the object's button into a flag that can be polled.
 */
#include "battle/TutorialButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void TutorialButton::StartTutorial() {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    if (!button) return;
    clicked_ = button->onClick_.Subscribe([this] { Clicked = true; });
}
