#pragma once
// The defeat screen: one revive per match for a rewarded video, offered for a 5 s countdown, else the way
// back to the mode's menu (or the survival reward when the run beat a team).

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class LosePopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr float MaxAdsWaitTime = 5;
    static constexpr float MaxExitWaitTime = 2;

    LosePopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    // Hidden by a scale of 0 while the countdown is young.
    engine::Ref<engine::ui::Button> ButtonMenu;
    engine::Ref<engine::ui::Button> ButtonReborn;
    engine::Ref<engine::ui::Button> ButtonButtonFastForward;
    engine::Ref<engine::ui::Image> AdsWaitTimeImage;

    static inline bool sIsUnloadScene = false;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;
    // Closed by the stack (a menu push clears the popups): the countdown ends with it.
    void OnDisable() override;
    void ShowAds();
    void RefreshUI(bool canReborn);
    void UpdateAdsStatus(bool available);
    void OnMenu();
    void FastForward() { mRemainTime -= 1; }

    float RemainTime() const { return mRemainTime; }
    bool IsCountingDown() const { return mRebornCheckThread.IsRunning(); }
    bool IsShaking() const { return shook_; }

private:
    // `fresh` starts from the full countdown; otherwise it goes on from where a video stopped it.
    engine::Routine CRRebornCheckThread(bool fresh);
    void StartCountdown(bool fresh);
    void StopCountdown();
    void OnVideoEnded(bool rewarded);
    // The menu the mode returns to; empty when the survival reward takes over.
    std::string ReturnMenu();

    engine::RoutineHandle mRebornCheckThread;
    float mRemainTime = -1;
    bool shook_ = false;
    std::vector<engine::Subscription> clicks_;
};
