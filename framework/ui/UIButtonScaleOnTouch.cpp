/*
 * Press and release set a flag, and Update moves a progress between 0 and 1 towards it. The scale
 * is worked out from that progress and the rest scale read in Awake, not from its own last value,
 * so repeated presses cannot make it drift. Enabling puts both back to rest.
 */
#include "framework/ui/UIButtonScaleOnTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Corvane::UI {

void UIButtonScaleOnTouch::Awake() {
    mButton = GetComponent<engine::ui::Button>();
    mOriginScale = transform()->localScale();
}

void UIButtonScaleOnTouch::OnEnable() {
    transform()->SetLocalScale(mOriginScale);
    mScaleProgress = 0;
    mOnSelect = false;
}

void UIButtonScaleOnTouch::OnDisable() { mOnSelect = false; }

void UIButtonScaleOnTouch::OnPointerDown(const engine::ui::PointerEventData&) { mOnSelect = mButton && mButton->IsInteractable(); }

void UIButtonScaleOnTouch::OnPointerUp(const engine::ui::PointerEventData&) { mOnSelect = false; }

void UIButtonScaleOnTouch::Update() {
    if (ScaleSpeed <= 0) {
        if (!warned_) engine::Log::Warning("UIButtonScaleOnTouch on '{}': no scale speed, the button keeps its size", gameObject()->name());
        warned_ = true;
        return;
    }
    float before = mScaleProgress;
    // ScaleSpeed is a duration: at 0.08, a frame of 0.016 s moves the progress by 0.2, so full
    // growth takes five frames.
    float step = engine::Time::unscaledDeltaTime() / ScaleSpeed;
    mScaleProgress = std::clamp(mScaleProgress + (mOnSelect ? step : -step), 0.0f, 1.0f);
    // Resting or fully grown, the scale stays as it is: a still button costs one comparison a frame.
    if (mScaleProgress == before) return;
    engine::Vector3 peak{mOriginScale.x * ScaleRatio.x, mOriginScale.y * ScaleRatio.y, mOriginScale.z * ScaleRatio.z};
    transform()->SetLocalScale(mOriginScale + (peak - mOriginScale) * mScaleProgress);
}

}  // namespace Corvane::UI
