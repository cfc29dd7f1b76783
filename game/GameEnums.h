#pragma once
// Game modes, difficulties, boosters and fighter unlock reasons shared across the game.

enum class GameMode { VERSUS = 0, TOURNAMENT = 1, SURVIVAL = 2, TRAINING = 3, STORY = 4 };
enum class GameDifficult { EASY = 0, MEDIUM = 1, HARD = 2, NUM = 3 };
enum class BoosterType { POWER = 0, HP = 1, KI = 2, NUM = 3 };
enum class FighterUnlockReason { CHEAT = -1, FREE = 0, GOLD = 1, DIAMOND = 2, ADS = 3 };
