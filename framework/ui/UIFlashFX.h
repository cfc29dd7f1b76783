#pragma once
// A shine that sweeps across an element every Interval seconds while the element bounces to ScaleSize.
// The shine is the element's child image named "UIFlashFX", swept from where it sits to the mirrored
// place; an element without one never flashes.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Corvane::UI {

class UIFlashFX : public engine::Behaviour {
public:
    static constexpr const char* kFlashChild = "UIFlashFX";

    float Duration = 1;
    float Interval = 3;
    float ScaleSize = 1.1f;
    // Negative: a random first delay of up to a second, so flashes on one screen do not all start together.
    float DelayTime = -1;

    int FlashCount() const { return flashes_; }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Flashing();
    void Flash();
    // The time from one flash to the next: never shorter than a flash, and never no time at all.
    float Period() const;

    engine::Ref<engine::ui::Image> mFlashFX;
    engine::Vector2 mFXInitPos{};
    engine::Vector3 mOriginScale = engine::Vector3::one();
    engine::tween::TweenHandle fade_, sweep_, bounce_;
    int flashes_ = 0;
};

}  // namespace Corvane::UI
