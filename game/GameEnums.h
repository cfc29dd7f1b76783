#pragma once
// Game modes, difficulties, boosters and fighter unlock reasons shared across the game.

enum class GameMode { VERSUS = 0, TOURNAMENT = 1, SURVIVAL = 2, TRAINING = 3, STORY = 4 };
enum class GameDifficult { EASY = 0, MEDIUM = 1, HARD = 2, NUM = 3 };
enum class BoosterType { POWER = 0, HP = 1, KI = 2, NUM = 3 };
enum class FighterUnlockReason { CHEAT = -1, FREE = 0, GOLD = 1, DIAMOND = 2, ADS = 3 };

// The enumerators' own names, as the analytics events carry them.
inline const char* GameModeName(GameMode mode) {
    constexpr const char* names[] = {"VERSUS", "TOURNAMENT", "SURVIVAL", "TRAINING", "STORY"};
    int i = static_cast<int>(mode);
    return i >= 0 && i < 5 ? names[i] : "UNKNOWN";
}

inline const char* GameDifficultName(GameDifficult difficult) {
    constexpr const char* names[] = {"EASY", "MEDIUM", "HARD"};
    int i = static_cast<int>(difficult);
    return i >= 0 && i < 3 ? names[i] : "NUM";
}

inline const char* FighterUnlockReasonName(FighterUnlockReason reason) {
    constexpr const char* names[] = {"CHEAT", "FREE", "GOLD", "DIAMOND", "ADS"};
    int i = static_cast<int>(reason) + 1;
    return i >= 0 && i < 5 ? names[i] : "UNKNOWN";
}
