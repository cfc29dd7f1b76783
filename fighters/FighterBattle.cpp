/*
 * Hands out the installed battle through a non-owning pointer, so uninstall a battle before
 * destroying it.
 */
#include "fighters/FighterBattle.h"

namespace {
FighterBattle* gInstalled = nullptr;
}  // namespace

FighterBattle& FighterBattle::Current() {
    static FighterBattle standIn;
    return gInstalled ? *gInstalled : standIn;
}

void FighterBattle::Install(FighterBattle* battle) { gInstalled = battle; }
