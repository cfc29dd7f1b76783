#include "menus/CasinoNotification.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/GameData.h"

namespace {

engine::Routine CheckEvery(CasinoNotification* badge) {
    for (;;) {
        badge->UpdateStatus();
        co_await engine::WaitForSeconds{CasinoNotification::kCheckSeconds};
    }
}

}  // namespace

void CasinoNotification::Awake() { mIcon = GetComponent<engine::ui::Image>(); }

void CasinoNotification::OnEnable() { StartRoutine(CheckEvery(this)); }

void CasinoNotification::UpdateStatus() {
    bool ready = GameData::I().NextCasinoTime() <= Corvane::Utility::GetCurrentTime();
    if (mIcon) mIcon->SetEnabled(ready);
    // The badge's mark goes with it.
    for (auto* mark : gameObject()->GetComponentsInChildren<engine::ui::Text>())
        mark->SetEnabled(ready);
}
