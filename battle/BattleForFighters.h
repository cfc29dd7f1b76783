#pragma once
// The battle's answers to its fighters (fighters/FighterBattle.h): the camera, the HUD, the tutorial and the
// battle manager of the running match.

// Installs them; the game's start-up and its tests call it once.
void InstallBattleForFighters();
