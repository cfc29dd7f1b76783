/*
 * A routine started on enable waits the first delay, then restarts three tweens once per period:
 * the shine's alpha, its position and the element's scale. The rest scale and the shine's start
 * position are stored beforehand, so each flash starts from the same state.
 */
#include "framework/ui/UIFlashFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Corvane::UI {

using engine::ui::RectTransform;

void UIFlashFX::Awake() { mOriginScale = transform()->localScale(); }

void UIFlashFX::OnEnable() {
    // The start position is read once, when the image is first found; a later enable could catch
    // the shine halfway through a sweep.
    if (!mFlashFX)
        if (engine::Transform* child = transform()->Find(kFlashChild))
            if ((mFlashFX = child->gameObject()->GetComponent<engine::ui::Image>()))
                mFXInitPos = RectTransform::Ensure(child->gameObject())->anchoredPosition();
    if (mFlashFX) StartRoutine(Flashing());
}

float UIFlashFX::Period() const { return std::max(Interval, Duration); }

engine::Routine UIFlashFX::Flashing() {
    float delay = DelayTime < 0 ? engine::Random::Range(0.0f, 1.0f) : DelayTime;
    co_await engine::WaitForSeconds{delay};
    for (;;) {
        Flash();
        if (Period() > 0) co_await engine::WaitForSeconds{Period()};
        else co_await engine::NextFrame{};
    }
}

void UIFlashFX::Flash() {
    if (!mFlashFX) return;
    ++flashes_;
    transform()->SetLocalScale(mOriginScale);
    fade_.Kill();
    sweep_.Kill();
    bounce_.Kill();
    mFlashFX->color = engine::Color{1, 1, 1, 0};
    fade_ = engine::tween::Fade(mFlashFX.get(), 0.8f, Duration / 2).SetLoops(2, engine::tween::LoopType::Yoyo);
    RectTransform* shine = RectTransform::Ensure(mFlashFX->gameObject());
    shine->SetAnchoredPosition(mFXInitPos);
    engine::Vector2 from = mFXInitPos;
    engine::Ref<RectTransform> moving = shine;
    // From x = -100 the shine passes 0 at t = 0.5 and ends at 100. The captured Ref is tested
    // because the tween may outlive the shine.
    sweep_ = engine::tween::Value(0, 1, Duration, [moving, from](float t) {
                 if (moving) moving->SetAnchoredPosition(from + (-from - from) * t);
             }).SetTarget(mFlashFX->gameObject());
    // Two yoyo loops of half the Duration go out and back within one flash.
    bounce_ = engine::tween::Scale(transform(), ScaleSize, Duration / 2)
                  .SetEase(engine::tween::Ease::OutCubic)
                  .SetLoops(2, engine::tween::LoopType::Yoyo);
}

}  // namespace Corvane::UI
