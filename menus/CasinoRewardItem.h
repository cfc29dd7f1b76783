#pragma once
// One slot of the prize wheel: the group of its reward type, with the fighter's portrait or the amount.

#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "game/RewardData.h"

#include <array>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class CasinoRewardItem : public Corvane::UI::BaseUIComp {
public:
    std::array<engine::Ref<engine::GameObject>, 5> _RewardType;  // by reward type
    std::array<engine::Ref<engine::ui::Image>, 5> RewardImage;   // by reward type
    std::array<engine::Ref<engine::ui::Text>, 5> RewardAmount;   // by reward type
    RewardType CacheRewardType = RewardType::GOLD;
    int CacheRewardAmount = 0;

    void SetReward(RewardType type, int amount);
};
