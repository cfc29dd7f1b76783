#pragma once
// Whole-number arithmetic that stops at the limits of int instead of wrapping.

#include <algorithm>
#include <climits>
#include <cstdint>

inline int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<std::int64_t>(a) + b); }
inline int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<std::int64_t>(a) - b); }
