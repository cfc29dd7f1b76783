#pragma once
// Static helpers of the framework: device clock in UTC, time text, version number, device identifier,
// save folder, delayed actions and array resizing.

#include "framework/DateTime.h"

#include "engine/routine/Routine.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane {

class Utility {
public:
    static DateTime GetCurrentTime();
    static DateTime GetCurrentDate();
    // Seconds since 0001-01-01 00:00 UTC, the scale of stored countdowns.
    static double GetCurrentTimeSecond();
    // "hh:mm:ss" of the time raised to the next whole second; hours may have more digits.
    static std::string TimeFormat(float time);
    // Version parts weighted 1, 10, 100, ... from the last one (1.2.3 -> 123); cached. 0 when a part is not a number.
    static int GetVersionNumber();
    static std::string GetUDID();
    static std::string GetSavePath();
    // Waits the given game seconds (stands still at time scale 0), then runs the callback if set.
    static engine::Routine CRDelayFunction(float time, std::function<void()> callback);

    template <typename T>
    static std::vector<T> ResizeArray(const std::vector<T>& input, int length, T defaultValue) {
        std::vector<T> out(static_cast<std::size_t>(std::max(length, 0)), defaultValue);
        std::copy_n(input.begin(), std::min(out.size(), input.size()), out.begin());
        return out;
    }

    // Replaces the device clock (tests); null restores it.
    static void SetClockForTests(std::function<DateTime()> clock);
    // Forgets the cached version, identifier and save folder (tests switch data folders).
    static void ClearCaches();
    // Version text parsing, exposed for tests; nullopt when a part is not a number.
    static std::optional<int> ParseVersionNumber(const std::string& version);
};

}  // namespace Corvane
