#pragma once
// How a fighter is unlocked; the name is also the currency name of the analytics earn and spend events.

#include <array>
#include <optional>
#include <string_view>

enum class CurrencyType { GOLD = 0, DIAMOND = 1, ADS = 2, WIN = 3, REAL_MONEY = 4, CASINO = 5, EVENT_SPECIAL = 6, EVENT_BUY_PACK = 7 };

inline constexpr int kCurrencyTypeCount = 8;

inline constexpr std::array<std::string_view, kCurrencyTypeCount> kCurrencyTypeNames{
    "GOLD", "DIAMOND", "ADS", "WIN", "REAL_MONEY", "CASINO", "EVENT_SPECIAL", "EVENT_BUY_PACK"};

constexpr std::string_view CurrencyTypeName(CurrencyType type) {
    auto index = static_cast<std::size_t>(type);
    return index < kCurrencyTypeNames.size() ? kCurrencyTypeNames[index] : std::string_view{};
}

constexpr std::optional<CurrencyType> ParseCurrencyType(std::string_view name) {
    for (std::size_t i = 0; i < kCurrencyTypeNames.size(); ++i)
        if (kCurrencyTypeNames[i] == name) return static_cast<CurrencyType>(i);
    return std::nullopt;
}
