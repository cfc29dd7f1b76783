/*
 * Shows or hides a badge by asking IsDue on a timer that starts on enabling.
 */
#include "menus/TimedBadge.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::Routine CheckEvery(TimedBadge* badge) {
    for (;;) {
        // Checked before the first wait, so the badge is right at once.
        badge->UpdateStatus();
        co_await engine::WaitForSeconds{TimedBadge::kCheckSeconds};
    }
}

}  // namespace

void TimedBadge::Awake() { mIcon = GetComponent<engine::ui::Image>(); }

void TimedBadge::OnEnable() { StartRoutine(CheckEvery(this)); }

void TimedBadge::UpdateStatus() {
    // Asked once, so image and mark agree.
    bool due = IsDue();
    if (mIcon) mIcon->SetEnabled(due);
    // The badge's mark goes with it.
    for (auto* mark : gameObject()->GetComponentsInChildren<engine::ui::Text>()) mark->SetEnabled(due);
}
