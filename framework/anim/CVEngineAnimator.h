#pragma once
// The animator over the engine's state animator on the same object (effects and UI banners).

#include "engine/anim/StateAnimator.h"
#include "engine/core/Object.h"
#include "framework/anim/CVBaseAnimator.h"

namespace Corvane::Anim {

class CVEngineAnimator : public CVBaseAnimator {
public:
    float normalizedTime() const override;
    bool status() const override;
    void SetStatus(bool value) override;
    float playSpeed() const override;
    void SetPlaySpeed(float value) override;
    // Loop and force have no effect: the state's own settings hold.
    void Play(std::string_view animationName, bool loop, bool force) override;
    void Play(int animationId, bool loop, bool force) override;

    void Awake() override;

private:
    engine::Ref<engine::StateAnimator> mAnimator;
};

}  // namespace Corvane::Anim
