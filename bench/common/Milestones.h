#pragma once
// Whether the match driver has seen a milestone of the match yet (see MatchDriver::ExpectedTrace).

#include "support/MatchDriver.h"

#include <algorithm>
#include <string>

namespace benchsupport {

inline bool Seen(const testsupport::MatchDriver& driver, const char* milestone) {
    const auto& trace = driver.Trace();
    return std::find(trace.begin(), trace.end(), std::string(milestone)) != trace.end();
}

}  // namespace benchsupport
