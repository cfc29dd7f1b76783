/*
 * Derives the shown picture from the game clock plus an offset redrawn at every enable, so Update
 * keeps no timer and sets the sprite only when the index changes.
 */
#include "framework/ui/UISpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Corvane::UI {

void UISpriteAnimation::Awake() {
    if (SwapDelay <= 0.01f) SwapDelay = 0.1f;
    image_ = GetComponent<engine::ui::Image>();
    Show(mCurrentIndex);
}

void UISpriteAnimation::OnEnable() { offset_ = engine::Random::Range(0, static_cast<int>(SpriteList.size())); }

void UISpriteAnimation::Update() {
    int count = static_cast<int>(SpriteList.size());
    if (count == 0) return;
    int step = engine::Mathf::RoundToInt(engine::Time::time() / SwapDelay) + offset_;
    // C++ remainders keep the sign of the dividend; with 4 pictures a step of -1 becomes 3.
    int index = ((step % count) + count) % count;
    if (index == mCurrentIndex) return;
    mCurrentIndex = index;
    Show(index);
}

void UISpriteAnimation::Show(int index) {
    if (!image_ || index < 0 || index >= static_cast<int>(SpriteList.size())) return;
    image_->sprite = SpriteList[static_cast<std::size_t>(index)];
}

}  // namespace Corvane::UI
