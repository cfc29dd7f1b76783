#pragma once
// A rewarded video offered by a screen: the try is tracked, without a video the player is told "No Reward Ads",
// and the screen's callback learns whether the video was watched to the end, with the screen itself or null
// when it was closed and destroyed meanwhile, so a late answer never reaches a dead screen.

#include "engine/core/Object.h"

#include <functional>
#include <string>

class RewardOffer {
public:
    static constexpr const char* kNoAdsTitle = "No Reward Ads";
    static constexpr const char* kNoAdsText =
        "There is no reward ads available right now. Please check your internet connection or return late!";

    // A rewarded video is loaded.
    static bool IsAvailable();
    // False, after the notice, when no video is there; the callback then never runs.
    template <typename Screen>
    static bool Show(Screen* screen, const std::string& location, std::function<void(bool rewarded, Screen* screen)> onDone) {
        engine::Ref<Screen> guard(screen);
        return Play(location, [guard, onDone = std::move(onDone)](bool rewarded) {
            if (onDone) onDone(rewarded, guard.get());
        });
    }

private:
    static bool Play(const std::string& location, std::function<void(bool)> onDone);
};
