#pragma once
// The one road from a button to another screen: screens that are not built yet are logged once, not pushed.
// A later screen only has to register its template "UI/<id>" for every button that leads to it to work.

#include "framework/ui/BaseUIMenu.h"

#include <string>

namespace MenuNav {

// Whether a template has `id`; when none has, one log line "<id> not built" per identifier and run.
bool IsBuilt(const std::string& id);
// The pushed menu, or null (one log line "<id> not built" per identifier and run) when no template has it.
Corvane::UI::BaseUIMenu* PushIfBuilt(const std::string& id, const Corvane::UI::UIParams& params = {});
// Pushes `id` when it is built, then closes `from` through its own Pop; `from` stays when nothing opened.
Corvane::UI::BaseUIMenu* PushAndClose(const std::string& id, Corvane::UI::BaseUIMenu* from, const Corvane::UI::UIParams& params = {});
// Forgets which identifiers were logged, for a fresh run in tests.
void ResetForTests();

}  // namespace MenuNav
