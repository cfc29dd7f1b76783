#pragma once
// The login calendar: one cell per day, the gift due today, CLAIM or a doubled claim for a video (not on a
// fighter day). It has no close button: leaving it, the back key included, claims the gift. Pushed as
// "Popup/DailyGiftPopup" without parameters.

#include "menus/CalendarPopup.h"

class DailyGiftItem : public CalendarDayItem<5> {};  // by reward type

class DailyGiftPopup : public CalendarPopup {
public:
    DailyGiftPopup();

    std::vector<engine::Ref<DailyGiftItem>> DailyGift;  // one per calendar day

    void HandleSafeChoice() override;
    void UpdateUI() override;
};
