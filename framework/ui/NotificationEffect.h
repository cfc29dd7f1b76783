#pragma once
// An endless scale pulse for notice badges: out to ScaleTo and back to ScaleFrom, ScaleTime each way,
// from the moment the badge shows until it hides.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Corvane::Notice {

class NotificationEffect : public engine::Behaviour {
public:
    engine::Vector3 ScaleFrom{1, 1, 1};
    engine::Vector3 ScaleTo{1.2f, 1.2f, 1.2f};
    float ScaleTime = 0.8f;

    bool IsPulsing() const { return mEffect.IsActive(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::SequenceHandle mEffect;
    bool warned_ = false;
};

}  // namespace Corvane::Notice
