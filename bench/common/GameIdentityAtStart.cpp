// Every benchmark runs as the game, before its main starts.
#include "battle/BattleForFighters.h"
#include "game/GameIdentity.h"

namespace {
[[maybe_unused]] const bool kInstalled = (InstallGameIdentity(), InstallBattleForFighters(), true);
}
