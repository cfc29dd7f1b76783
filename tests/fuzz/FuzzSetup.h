#pragma once
// What every fuzz target does once before its first input: no console log, a fixed clock.

#include "engine/core/Log.h"
#include "framework/Utility.h"

namespace fuzz {

inline void QuietOnce() {
    static bool done = [] {
        engine::Log::SetConsoleEnabled(false);
        Corvane::Utility::SetClockForTests([] { return *Corvane::DateTime::FromParts(2024, 1, 1); });
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
