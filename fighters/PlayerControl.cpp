#include "fighters/PlayerControl.h"

#include "fighters/PlayerInputManager.h"

void PlayerControl::InitFighter(int id, std::shared_ptr<BattleInformation> ourInfo,
                                std::shared_ptr<BattleInformation> enemyInfo, Levels levels) {
    BaseCharacter::InitFighter(id, std::move(ourInfo), std::move(enemyInfo), std::move(levels));
    inputCtr = std::make_unique<PlayerInputManager>();
}
