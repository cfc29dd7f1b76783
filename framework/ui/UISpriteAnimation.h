#pragma once
// Cycles an image through a list of pictures, one every SwapDelay seconds of game time, from a random
// start so that copies side by side do not move in step.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Corvane::UI {

class UISpriteAnimation : public engine::Behaviour {
public:
    std::vector<engine::ui::UiSprite> SpriteList;
    // At or below 0.01 when created it becomes 0.1.
    float SwapDelay = 0.1f;

    int CurrentIndex() const { return mCurrentIndex; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(int index);

    engine::Ref<engine::ui::Image> image_;
    int mCurrentIndex = 0;
    int offset_ = 0;
};

}  // namespace Corvane::UI
