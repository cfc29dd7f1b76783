#pragma once
// One side's combo counter on the battle HUD: counts hits that come within 2 s of each other, shows the
// count through its animator and hides itself once the combo has lapsed.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class StateAnimator;
class TextRenderer;
}  // namespace engine

class HitCountEffect : public engine::Behaviour {
public:
    static constexpr float kComboWindow = 2;  // seconds of game time between hits of one combo

    engine::Ref<engine::TextRenderer> NUMBER_01;  // the outgoing number
    engine::Ref<engine::TextRenderer> NUMBER_02;  // the incoming number
    engine::Ref<engine::StateAnimator> EffectAnimator;  // states "anim_01" and "anim_02" reveal the labels

    void SetHit();
    int currentHit() const { return mCurrentHit; }

    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* Counter() const;
    bool Lapsed() const;
    void HideWhenLapsed();
    static void SetLabel(const engine::Ref<engine::TextRenderer>& label, int number);
    static void HideLabel(const engine::Ref<engine::TextRenderer>& label);

    int mCurrentHit = 555;
    float mLastHitTime = -999;
};
