#pragma once
// The winter event's calendar: the same seven cells as the login calendar, paid in event tokens and a
// fighter (its alternative when owned). Unlike the login calendar it has a close button, and the back key
// closes it without claiming. Pushed as "Popup/DailyGiftEventPopup" without parameters.

#include "menus/CalendarPopup.h"

class DailyGiftEventItem : public CalendarDayItem<3> {};  // by event reward type

class DailyGiftEventPopup : public CalendarPopup {
public:
    DailyGiftEventPopup();

    std::vector<engine::Ref<DailyGiftEventItem>> DailyGiftEvent;  // one per calendar day
    engine::Ref<engine::ui::Button> ButtonBack;

    void HandleSafeChoice() override;
    void UpdateUI() override;

    void Start() override;
    void OnEnable() override;

private:
    void Close();
    void RefreshClaimButtons();
};
