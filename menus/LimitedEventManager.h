#pragma once
// The winter limited event with its token currency, saved as the block "noelevent".

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"
#include "game/RewardData.h"
#include "game/Saturating.h"

#include <functional>
#include <string>

class LimitedEventManager : public Corvane::Singleton<LimitedEventManager>, public Corvane::PlaceholderSaveBlock {
public:
    LimitedEventManager() : PlaceholderSaveBlock("noelevent") {}
    static inline engine::Event<> EventOnCurrencyChanged;
    // The winter event's dates come with the event itself; until then it never runs.
    bool IsActivateNow() const { return mActiveForTests; }
    // Tests run the screens as the event shows them.
    void SetActiveForTests(bool active) { mActiveForTests = active; }
    // Whether the event has run at least once (its fighters stay listed after it ends); a test may say so.
    bool IsStarted() const { return mStartedForTests; }
    void SetStartedForTests(bool started) { mStartedForTests = started; }
    // Starts the event (asked by the remote configuration); nothing when it runs already. The event's
    // calendar arrives with the event itself.
    void StartEvent() {}
    // Grants event tokens as the profile grants any prize (its reward popup, then the callback).
    void ClaimReward(RewardType type, int amount, const std::string& location, bool hasPopup, std::function<void()> callback);
    int GetEventCurrency() const { return mEventCurrency; }
    // The event's calendar gift and how many were claimed come with the event.
    bool HasDailyReward() const { return false; }
    int ClaimedDailyGifts() const { return 0; }
    void AddEventCurrency(int amount) {
        mEventCurrency = SaturatingAdd(mEventCurrency, amount);
        SetDataChanged(true);
        EventOnCurrencyChanged.Invoke();
    }

private:
    int mEventCurrency = 0;
    bool mActiveForTests = false;
    bool mStartedForTests = false;
};
