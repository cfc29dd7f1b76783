#pragma once
// A shop item that pays three times its base amount for a rewarded video (a fighter for CHARACTER, whose
// amount is the fighter id). A diamond item always has the base 5. Its advert and reward calls carry the
// screen that holds it (ParentLocation). Its type and amount are set before its first frame.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "game/RewardData.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class IAPStoreAdsItem : public Corvane::UI::BaseUIComp {
public:
    static constexpr int AdsDiamondReward = 5;

    RewardType AdsRewardType = RewardType::GOLD;
    int AdsRewardAmount = 0;
    engine::Ref<engine::ui::Button> PackButton;
    engine::Ref<engine::ui::Text> ButtonText;
    engine::Ref<engine::ui::Text> RewardAmount;           // optional
    engine::Ref<engine::GameObject> FirstTimeBonus_Text;  // optional
    engine::Ref<engine::ui::Text> FirstTimeBonus_Amount;  // optional

    const std::string& ParentLocation() const { return parentLocation_; }
    void SetParentLocation(std::string location) { parentLocation_ = std::move(location); }

    // What a watched video grants.
    int GrantedAmount() const;
    void UpdateUI(int ignored = 0);
    void BuyPack() { ShowAds(); }
    void ShowAds();
    // Grants for a watched video, clears the main menu's diamond offer for a diamond item, refreshes.
    void OnVideoDone(bool rewarded);

    void Start() override;
    void OnEnable() override { UpdateUI(); }

private:
    std::string parentLocation_;
    engine::Subscription click_;
};
