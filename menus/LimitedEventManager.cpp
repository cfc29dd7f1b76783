#include "menus/LimitedEventManager.h"

#include "game/GameData.h"

void LimitedEventManager::ClaimReward(RewardType type, int amount, const std::string& location, bool hasPopup,
                                      std::function<void()> callback) {
    GameData::I().ClaimReward(type, amount, location, hasPopup, std::move(callback));
}
