#include "support/ReturningProfile.h"

#include "game/ReturningPlayer.h"

namespace testsupport {

void SeedReturningProfile(bool tutorialDone) {
    ReturningPlayer player;
    player.tutorialDone = tutorialDone;
    player.fighters.clear();  // what a profile owns comes from the first launch, which these tests skip
    SaveReturningPlayer(player);
}

}  // namespace testsupport
