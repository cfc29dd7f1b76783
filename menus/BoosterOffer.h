#pragma once
// The three boosters of the coming match as every screen that arms them shows them: what is left, whether one
// is armed, owned or only to be had for a rewarded video, and the button that arms one or plays the video.

#include "game/GameEnums.h"
#include "menus/RewardOffer.h"

#include <array>
#include <functional>
#include <string>

namespace BoosterOffer {

inline constexpr std::array<BoosterType, 3> kBoosters{BoosterType::POWER, BoosterType::HP, BoosterType::KI};
inline constexpr int kBoostersPerVideo = 3;

enum class Look { Armed, Ready, Watch };
Look LookOf(BoosterType type);
// Empty for a permanent booster, else "Remain:<count>".
std::string RemainLabel(BoosterType type);
const char* ButtonLabel(Look look);

void PlayClick();
// A watched video's boosters, armed at once.
void GrantVideoBoosters(BoosterType type);
void Arm(BoosterType type);

// The booster's button: arms an owned one, else offers the video (boosters granted and one armed when it was
// watched, even if the screen went meanwhile). `refresh` runs with the screen once the buttons may have changed.
template <typename Screen>
void Use(Screen* screen, BoosterType type, const std::string& videoLocation, std::function<void(Screen*)> refresh) {
    PlayClick();
    if (LookOf(type) != Look::Watch) {
        Arm(type);
        if (refresh) refresh(screen);
        return;
    }
    RewardOffer::Show<Screen>(screen, videoLocation, [type, refresh](bool rewarded, Screen* self) {
        if (rewarded) GrantVideoBoosters(type);
        if (self && refresh) refresh(self);
    });
}

}  // namespace BoosterOffer
