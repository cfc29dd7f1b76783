#pragma once
// What the result popups share: their choices answer once (until a video ends without reward), the "no video"
// notice, and a prize paid with its event tokens before the popup moves on.

#include "engine/core/Object.h"
#include "game/RewardData.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}  // namespace engine::ui

class ResultChoices {
public:
    // The buttons that go inert together; an opening starts with them usable.
    void Reset(std::initializer_list<engine::ui::Button*> buttons);
    // The first accepted tap: false for every later one, and while a way back runs.
    bool Take(bool unloading);
    // A tap on a video offer: reports the try, shows the notice when no video is ready; true when the video may
    // play, the choices then taken.
    bool TakeForVideo(bool unloading, const std::string& location);
    // A video ended without reward: the choices are offered again.
    void Release();
    bool Taken() const { return taken_; }

    static bool EventRuns();
    // The message box with the "No Reward Ads" notice.
    static void ShowNoVideoMessage();
    // Pays the prize, then the event tokens while the event runs (each with its popup), then `next`.
    static void Claim(RewardType type, int amount, int tokens, const std::string& location, std::function<void()> next);

private:
    void SetEnabled(bool enabled);

    std::vector<engine::Ref<engine::ui::Button>> buttons_;
    bool taken_ = false;
};
