#include "battle/BattleForFighters.h"
#include "game/GameIdentity.h"
#include "game/GameResets.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never open a window or a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallGameIdentity();
    RegisterGameResets();
    InstallBattleForFighters();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
