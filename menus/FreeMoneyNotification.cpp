/*
 * Switches a badge image on or off by comparing the next free gold and diamond times in the
 * profile with the current time, in a loop started on each enable.
 */
#include "menus/FreeMoneyNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/Utility.h"
#include "game/GameData.h"

void FreeMoneyNotification::Awake() { mIcon = GetComponent<engine::ui::Image>(); }

void FreeMoneyNotification::OnEnable() { StartRoutine(CRCheck()); }

bool FreeMoneyNotification::IsLit() const {
    // One clock reading serves both gifts, and a time equal to now already counts as ready.
    Corvane::DateTime now = Corvane::Utility::GetCurrentTime();
    const GameData& data = GameData::I();
    return (GoldNotice && data.NextFreeGoldTime() <= now) || (DiamondNotice && data.NextFreeDiamondTime() <= now);
}

engine::Routine FreeMoneyNotification::CRCheck() {
    for (;;) {
        if (mIcon) mIcon->SetEnabled(IsLit());
        co_await engine::WaitForSecondsRealtime{kCheckSeconds};
    }
}
