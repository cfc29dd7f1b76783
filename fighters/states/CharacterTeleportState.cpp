/*
 * Takes the teleport record from the fighter's level data when there is any.
 */
#include "fighters/states/CharacterTeleportState.h"

#include "fighters/CharacterInfo.h"

void CharacterTeleportState::LoadData() {
    if (const CharacterInfo* level = Level()) stateData = &level->teleportStateData;
}
