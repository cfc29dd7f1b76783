#pragma once
// The two scenes of the game: 0 holds the persistent managers and every menu, 1 is the battle.

inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kBattleSceneIndex = 1;

// Registers the scene builders and the templates they use with the current application.
void RegisterGameScenes();
