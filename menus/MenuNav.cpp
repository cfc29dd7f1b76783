/*
 * Pushes a screen only when the canvas manager has a template for it: PushAndClose relies on
 * PushIfBuilt, which relies on IsBuilt, and refused names go into one shared set so that each is
 * logged once.
 */
#include "menus/MenuNav.h"

#include "engine/core/Log.h"
#include "framework/ui/CanvasManager.h"

#include <set>

namespace MenuNav {
namespace {

std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

}  // namespace

bool IsBuilt(const std::string& id) {
    if (Corvane::UI::CanvasManager::I()->HasMenu(id)) return true;
    if (Logged().insert(id).second) engine::Log::Info("{} not built", id);
    return false;
}

Corvane::UI::BaseUIMenu* PushIfBuilt(const std::string& id, const Corvane::UI::UIParams& params) {
    if (!IsBuilt(id)) return nullptr;
    return Corvane::UI::CanvasManager::I()->Push(id, params);
}

Corvane::UI::BaseUIMenu* PushAndClose(const std::string& id, Corvane::UI::BaseUIMenu* from, const Corvane::UI::UIParams& params) {
    Corvane::UI::BaseUIMenu* opened = PushIfBuilt(id, params);
    // A push may hand back `from` itself; popping it then would close the screen just asked for.
    if (opened && from && opened != from) from->Pop();
    return opened;
}

void ResetForTests() { Logged().clear(); }

}  // namespace MenuNav
