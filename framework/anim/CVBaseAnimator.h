#pragma once
// One animator interface over the skeletal runtime and the engine's state animator, so fighters and effects
// play by name or name hash and hear events and completions without knowing which system runs them.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Corvane::Anim {

// An animation event's data: its int, its float and its string, in that order.
using AnimEventArgs = std::vector<std::variant<int, float, std::string>>;

class CVBaseAnimator : public engine::Behaviour {
public:
    engine::Event<const std::string&, const AnimEventArgs&> onAnimTriggerEvent;
    engine::Event<const std::string&> onAnimCompleteCallback;

    virtual float normalizedTime() const { return 0; }
    virtual bool status() const { return status_; }
    virtual void SetStatus(bool value) { status_ = value; }
    virtual float playSpeed() const { return playSpeed_; }
    virtual void SetPlaySpeed(float value) { playSpeed_ = value; }
    virtual void Play(std::string_view /*animationName*/, bool /*loop*/, bool /*force*/) {}
    virtual void Play(int /*animationId*/, bool /*loop*/, bool /*force*/) {}

private:
    bool status_ = true;
    float playSpeed_ = 1;
};

}  // namespace Corvane::Anim
