#pragma once
// The rest between two story missions: the time left, a skip for diamonds priced by the share of the wait
// still left, and a video that takes 600 s off. Pushed as "Popup/StoryLockPopup" with [the StoryModeMission
// to unlock, std::function<void()> run once the lock is over]; a missing or mistyped entry counts as none.
//
// The wait shown never exceeds the mission's WaitTime: a lock end pushed further off by a device clock moved
// back is pulled in to now + WaitTime when the popup opens and at each refresh. A mission without a WaitTime
// under a saved lock (an older mission list) keeps the saved end and costs its whole DiamondRequire.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class StoryLockPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr int AdsTimeReduce = 600;
    static constexpr float kRefreshSeconds = 1;

    StoryLockPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Text> WaitTimeText, DiamondPriceText, AdsReduceTime;
    engine::Ref<engine::ui::Button> DiamondButton, AdsButton, BackButton;

    int mMaxDiamondCost = 0;
    int mMaxCooldown = 0;
    std::function<void()> mCallback;
    float mDelayUpdateTime = 0;

    // The price of skipping `remain` seconds of a `waitTime` wait worth `diamondRequire`: in proportion,
    // rounded up, at least 1; the whole price when the wait is unknown (0).
    static int DiamondCost(int remain, int waitTime, int diamondRequire);

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;
    void Start() override;
    void Update() override;

    // Whole seconds left, within 0..WaitTime (not bounded above when WaitTime is 0).
    int GetRemainSecond() const;
    int GetDiamondCost() const;
    void UpdatePrice();
    void UpdateAdsButton(bool ready);
    void BuyRecovery();
    void ShowAds();
    void OnRecover(int timeReduce);

private:
    void ClampLock() const;
    void Refresh();
    void OnBack();

    std::vector<engine::Subscription> clicks_;
};
