#include "menus/DailyTaskManager.h"

#include "framework/Utility.h"

#include <cmath>

// The day turns at midnight UTC.
int DailyTaskManager::NextResetRemainSeconds() const {
    constexpr double kDay = 86400;
    double intoDay = std::fmod(Corvane::Utility::GetCurrentTimeSecond(), kDay);
    return static_cast<int>(kDay - (intoDay < 0 ? intoDay + kDay : intoDay));
}
