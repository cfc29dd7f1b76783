#pragma once
// A shop item that gives 20 gold or 5 diamonds for free, then cools down for 10 hours (the next time is kept
// in the profile, so the cooldown survives restarts).

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/DateTime.h"
#include "framework/ui/BaseUIComp.h"
#include "game/RewardData.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class IAPStoreFreeItem : public Corvane::UI::BaseUIComp {
public:
    static constexpr int FreeGoldAmount = 20;
    static constexpr int FreeDiamondAmount = 5;
    static constexpr int FreeGoldCooldownTime = 36000;
    static constexpr int FreeDiamondCooldownTime = 36000;

    RewardType FreeRewardType = RewardType::GOLD;  // GOLD or DIAMOND; any other is never claimable
    engine::Ref<engine::ui::Button> PackButton;
    engine::Ref<engine::ui::Text> ButtonText, RewardAmount;
    engine::Ref<engine::ui::Image> ClockImage;

    // Seconds until it can be claimed; 0 when ready, and for a type it never gives.
    double SecondsLeft() const;
    bool IsReady() const;
    void UpdateUI();
    // Claims only when ready.
    void OnClaim();

    void Start() override;
    void OnEnable() override { UpdateUI(); }
    void Update() override;

private:
    Corvane::DateTime NextFreeTime() const;
    engine::Subscription click_;
};
