#include "support/ReturningProfile.h"

#include "framework/save/SaveGameManager.h"
#include "game/GameData.h"

namespace testsupport {

void SeedReturningProfile(bool tutorialDone) {
    auto& saves = Corvane::SaveGameManager::I();
    saves.ClearRegistries();
    GameData::I().ResetForTests();
    GameData::I().RegisterSaveData();
    GameData::I().SetLastSelectFighter({0, 2});
    GameData::I().SetIsDoneTutorial(tutorialDone);
    saves.Save(true, true, true);
    saves.ClearRegistries();
    GameData::I().ResetForTests();
}

}  // namespace testsupport
