#pragma once
// The one list of how process-wide state (singletons, mutable class statics) goes back to its start: each
// registers its reset once, and every test fixture runs them all, so no test leaks state into the next. The
// random generator is left out on purpose: a test that needs repeatable draws seeds it before it starts.

#include <functional>
#include <string>

namespace engine {

class StateReset {
public:
    // Registering a name again replaces its reset.
    static void Register(const std::string& name, std::function<void()> reset);
    // Every reset, in the order they were first registered; the engine's own first.
    static void ResetAll();
};

}  // namespace engine
