#pragma once
// Registers the screen and popup templates under "UI/" + identifier.

#include <string>

namespace Corvane::UI {
class UiLayoutView;
}
class MessagePopup;

void RegisterMenuTemplates();
// The currency bar under `path` of a screen's layout.
void BindTopBar(const Corvane::UI::UiLayoutView& view, const std::string& path);
// The message box's elements, the same in every layout that is one.
void BindMessageBox(const Corvane::UI::UiLayoutView& view, MessagePopup* popup);
