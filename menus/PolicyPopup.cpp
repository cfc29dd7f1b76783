/*
 * Closes on OK and keeps a static flag telling whether the popup is open.
 */
#include "menus/PolicyPopup.h"

#include "engine/ui/Button.h"

void PolicyPopup::Init(const Corvane::UI::UIParams&) {
    IsClosedPolicyPopup = false;
    if (ButtonOk) okClicked_ = ButtonOk->onClick_.Subscribe([this] { Pop(); });
}

void PolicyPopup::Pop() {
    BaseUIMenu::Pop();
    IsClosedPolicyPopup = true;
}
