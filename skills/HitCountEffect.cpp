/*
 * SetHit counts a hit, shows the counter and plays the matching animation; OnEnable and Update
 * hide it once the combo window has passed.
 */
#include "skills/HitCountEffect.h"

#include "engine/anim/StateAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextRenderer.h"

void HitCountEffect::SetHit() {
    // The initial last-hit time of -999 counts as lapsed, so the first hit gives 1 and not 556.
    mCurrentHit = Lapsed() ? 1 : mCurrentHit + 1;
    mLastHitTime = engine::Time::time();
    // Counted before the counter is shown, so its own lapse check on enable sees this hit and keeps it up.
    Counter()->SetActive(true);
    HideLabel(NUMBER_01);
    HideLabel(NUMBER_02);
    if (mCurrentHit == 1) {
        SetLabel(NUMBER_01, 1);
        if (EffectAnimator) EffectAnimator->Play("anim_01", 0.0f);
        return;
    }
    // On the third hit the labels read 2 and 3.
    SetLabel(NUMBER_01, mCurrentHit - 1);
    SetLabel(NUMBER_02, mCurrentHit);
    if (EffectAnimator) EffectAnimator->Play("anim_02", 0.0f);
}

void HitCountEffect::OnEnable() { HideWhenLapsed(); }

void HitCountEffect::Update() { HideWhenLapsed(); }

engine::GameObject* HitCountEffect::Counter() const {
    // The parent, if there is one, is switched as a whole, this component included.
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : gameObject();
}

bool HitCountEffect::Lapsed() const { return engine::Time::time() - mLastHitTime > kComboWindow; }

void HitCountEffect::HideWhenLapsed() {
    // The zero count left by a lapse keeps the counter from being hidden again.
    if (mCurrentHit <= 0 || !Lapsed()) return;
    mCurrentHit = 0;
    Counter()->SetActive(false);
}

void HitCountEffect::SetLabel(const engine::Ref<engine::TextRenderer>& label, int number) {
    if (label) label->SetText(std::to_string(number));
}

void HitCountEffect::HideLabel(const engine::Ref<engine::TextRenderer>& label) {
    if (label) label->gameObject()->SetActive(false);
}
