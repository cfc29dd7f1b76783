#pragma once
// White glow: a white glow fades in over the owner, who passes through the opponent to its far side; the
// opponent is held in a hurt animation under a flurry, and the move closes with a beam. The glow is set
// after every other update of the frame. It never reports; its state ends it.

#include "engine/core/Object.h"
#include "fighters/SpawnRecords.h"
#include "skills/AnimTimelineSkill.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

class WhiteGlowControl : public AnimTimelineSkill {
public:
    static constexpr const char* kGlowSuffix = "white tex";  // the names of the owner's glow sprites end so

    std::string HitEffect;      // a flurry template that follows the victim
    Projectile BeamSkillData;   // the closing beam
    float WhiteEffectTime = 0.5f;
    std::string CustomHurtAnimation;

    void StartSkill(BaseCharacter* owner) override;
    void LateUpdate() override;
    void OnAnimBegin(int id) override;
    void OnAnimComplete(int id) override;
    void TeleportPassEnemy() { TeleportBeside(false); }
    void OnDestroy() override;

    BaseCharacter* HitCharacter() const { return mHitCharacter.get(); }
    float GlowTime() const { return mWhiteGlowEffectTime; }

protected:
    bool PlaysStepAnimation(const SequenceAnimData& step) const override { return step.AnimName.size() > 1; }

private:
    void LockVictim();
    void FireBeam();
    void SetGlowAlpha(float alpha);

    std::vector<engine::Ref<engine::SpriteRenderer>> mWhiteGlowEffects;
    float mWhiteGlowEffectTime = -1;  // below 0: off
    engine::Ref<BaseCharacter> mHitCharacter;
    engine::Ref<BaseSkill> mBeamSkill;
};
