#pragma once
// Asks whether to watch a video for a reward: a title, a text, No and Yes, and the offered reward's picture.
//
// Pushed as "Popup/AdsMessagePopup" with [title, text, no action, yes action] (std::string, std::string,
// std::function<void()>); entries missing or of another type count as none. The pushing screen then calls
// SetReward to show what the video pays; without it the reward group stays hidden.

#include "menus/MessagePopup.h"
#include "game/RewardData.h"

#include <array>

namespace engine::ui {
class Image;
}

class AdsMessagePopup : public MessagePopup {
public:
    // One per RewardType; they share a parent group.
    std::array<engine::Ref<engine::ui::Image>, 5> AdsRewardImage;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void SetReward(RewardType type, int amount);

private:
    void ShowRewardGroup(bool shown);
};
