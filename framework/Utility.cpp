/*
 * Bundles static helpers around a few process-wide variables: a replaceable clock and three values
 * read from the platform on first use and then kept. Date and seconds both go through
 * GetCurrentTime, so a replaced clock reaches them too. ClearCaches empties the three kept values
 * but leaves the clock alone.
 */
#include "framework/Utility.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Corvane {
namespace {
int gVersion = -1;
std::string gUdid;
std::string gSavePath;
std::function<DateTime()> gClock;
}  // namespace

DateTime Utility::GetCurrentTime() { return gClock ? gClock() : DateTime::UtcNow(); }

void Utility::SetClockForTests(std::function<DateTime()> clock) { gClock = std::move(clock); }
DateTime Utility::GetCurrentDate() { return GetCurrentTime().Date(); }
double Utility::GetCurrentTimeSecond() { return (GetCurrentTime() - DateTime::MinValue()).TotalSeconds(); }

std::string Utility::TimeFormat(float time) {
    // Rounding up keeps a countdown from showing zero early: 59.2 becomes 60 and prints 00:01:00,
    // and 0.1 still prints 00:00:01.
    long long s = static_cast<long long>(std::ceil(time));
    if (s < 0) s = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
    return buffer;
}

std::optional<int> Utility::ParseVersionNumber(const std::string& version) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = version.find('.', start);
        std::string_view part(version.data() + start, (dot == std::string::npos ? version.size() : dot) - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end test is what rejects
        // "2b". The empty test covers an empty text, a doubled dot and a trailing dot.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    long long sum = 0, weight = 1;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it, weight *= 10) sum += *it * weight;
    return static_cast<int>(sum);
}

int Utility::GetVersionNumber() {
    if (gVersion == -1) {
        auto parsed = ParseVersionNumber(engine::Platform::Version());
        if (!parsed) engine::Log::Warning("Version text is not numeric");
        // A failed parse is kept as 0 as well, so the warning is not repeated until ClearCaches.
        gVersion = parsed.value_or(0);
    }
    return gVersion;
}

std::string Utility::GetUDID() {
    if (gUdid.empty()) gUdid = engine::Platform::DeviceUniqueIdentifier();
    return gUdid;
}

std::string Utility::GetSavePath() {
    // The slash is part of the kept path, so callers can append a file name directly.
    if (gSavePath.empty()) gSavePath = engine::Platform::PersistentDataPath() + "/";
    return gSavePath;
}

// The callback is taken by value: the coroutine keeps its own copy across the wait, after the
// caller's object may be gone.
engine::Routine Utility::CRDelayFunction(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds{time};
    if (callback) callback();
}

void Utility::ClearCaches() {
    gVersion = -1;
    gUdid.clear();
    gSavePath.clear();
}

}  // namespace Corvane
