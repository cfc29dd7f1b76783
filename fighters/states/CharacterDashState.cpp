/*
 * Takes the dash record from the fighter's level data when there is any.
 */
#include "fighters/states/CharacterDashState.h"

#include "fighters/CharacterInfo.h"

void CharacterDashState::LoadData() {
    if (const CharacterInfo* level = Level()) stateData = &level->dashStateData;
}
