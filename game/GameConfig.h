/*
 * Keeps shared path patterns and a limit as compile-time constants.
 */
#pragma once
// Fixed resource paths and limits.

#include <fmt/format.h>

#include <string>
#include <string_view>

struct GameConfig {
    static constexpr int MAX_ATK_COMBO = 4;
    static constexpr const char* FIGHTER_CONFIG_PATH = "CharacterInfo/{0}";
    static constexpr const char* MAP_PATH = "Map/{0}";
    static constexpr const char* PLAYER_TEMPLATE_PATH = "Characters/PLAYER";
    static constexpr const char* NPC_TEMPLATE_PATH = "Characters/NPC";

    // Puts the name in place of {0}: "abc" gives "CharacterInfo/abc". fmt::runtime moves the check
    // of the pattern to run time.
    static std::string FighterConfigPath(std::string_view name) { return fmt::format(fmt::runtime(FIGHTER_CONFIG_PATH), name); }
};
