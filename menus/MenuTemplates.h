#pragma once
// Registers the screen and popup templates under "UI/" + identifier.

#include <string>

namespace Corvane::UI {
class UiLayoutView;
}

void RegisterMenuTemplates();
// The currency bar of a screen, under `path` ("TopBar" in the screen's layout).
void BindTopBar(const Corvane::UI::UiLayoutView& view, const std::string& path);
