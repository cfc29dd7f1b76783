/*
 * Starts a looping scale tween when enabled and kills it when disabled, dropping the handle. Each
 * showing therefore begins afresh from ScaleFrom, wherever the last pulse was cut off.
 */
#include "framework/ui/NotificationEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Notice {

void NotificationEffect::OnEnable() {
    transform()->SetLocalScale(ScaleFrom);
    // An endless pulse of no length would loop for ever within one frame.
    if (ScaleTime <= 0) {
        // The flag outlives a disable, so a badge shown repeatedly logs this once.
        if (!warned_) engine::Log::Warning("NotificationEffect on '{}': no scale time, no pulse", gameObject()->name());
        warned_ = true;
        return;
    }
    mEffect = engine::tween::Sequence()
                  .Append(engine::tween::Scale(transform(), ScaleTo, ScaleTime))
                  .Append(engine::tween::Scale(transform(), ScaleFrom, ScaleTime))
                  .SetLoops(-1)
                  .SetTarget(gameObject());
}

void NotificationEffect::OnDisable() {
    mEffect.Kill();
    mEffect = {};
}

}  // namespace Corvane::Notice
