#pragma once
// Registers the popups that end or interrupt a match: victory, story result, defeat, pause and controls.

namespace ResultPopupTemplates {

void Register();

}  // namespace ResultPopupTemplates
