#pragma once
// Registers the screen and popup templates under "UI/" + identifier.

namespace Corvane::UI {
class UiLayoutView;
}
class MessagePopup;

void RegisterMenuTemplates();
// The message box's elements, the same in every layout that is one.
void BindMessageBox(const Corvane::UI::UiLayoutView& view, MessagePopup* popup);
