#pragma once
// The limited event's reward popup: tokens or an event fighter just granted. Closing it runs the claim's
// callback once.
//
// Pushed as "Popup/RewardEventPopup" with [RewardEventType, amount (int; a fighter id for CHARACTER),
// callback (std::function<void()> or none)]; missing or wrong entries count as none.

#include "menus/RewardPopup.h"

class RewardEventPopup : public RewardPopup {
protected:
    bool ShowReward(int type, int amount) override;
};
