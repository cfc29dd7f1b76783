#pragma once
// The game's entries in the one list of resets (engine/core/StateReset.h): every plain singleton and mutable
// class static of the framework and the game folders, back to how a fresh process has them.

void RegisterGameResets();
