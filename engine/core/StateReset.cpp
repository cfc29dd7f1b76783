/*
 * Keeps one ordered list of named reset functions and runs it front to back. The engine's own
 * entries fill the list at its first use, which puts them ahead of whatever is registered later.
 */
#include "engine/core/StateReset.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::vector<Entry> EngineResets() {
    return {
        {"engine.Screen", [] { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }},
        {"engine.Platform", [] { Platform::SetScreenDpi(Platform::kDefaultDpi); }},
    };
}

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries = EngineResets();
    return entries;
}

}  // namespace

void StateReset::Register(const std::string& name, std::function<void()> reset) {
    for (Entry& e : Entries())
        if (e.name == name) {
            // Replaced in place, so the name keeps its position in the run order.
            e.reset = std::move(reset);
            return;
        }
    Entries().push_back({name, std::move(reset)});
}

void StateReset::ResetAll() {
    // A reset must not register a new name, as growing the vector would invalidate this loop.
    for (const Entry& e : Entries()) e.reset();
}

}  // namespace engine
