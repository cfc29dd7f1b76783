#pragma once
// Game modes, difficulties and boosters shared across the game.

enum class GameMode { VERSUS = 0, TOURNAMENT = 1, SURVIVAL = 2, TRAINING = 3, STORY = 4 };
enum class GameDifficult { EASY = 0, MEDIUM = 1, HARD = 2 };
enum class BoosterType { POWER = 0, HP = 1, KI = 2 };
