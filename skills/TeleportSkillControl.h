#pragma once
// The vanishing strike: a list of phases, each putting the owner beside the opponent (at once, or after a
// vanishing animation, optionally hitting everything on the way) to play its strike and drop its damage
// object; the next phase starts when the strike has played. The owner cannot be hit while it runs. It never
// reports: its state ends it by time.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "fighters/SpawnRecords.h"
#include "skills/BaseSkill.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::skeleton {
class AnimationState;
}

struct TeleportSkillPhase {
    std::string SkillAnimation;
    engine::Vector3 TargetPosition;  // from the opponent, x along the owner's side of it
    Projectile DamageObject;         // its delay counts from the phase's start
    bool NeedTeleportIn = false;
    bool HitWhenTeleport = false;
};

class TeleportSkillControl : public BaseSkill {
public:
    static constexpr float kBulletHitTimeScale = 1.2f;

    std::vector<TeleportSkillPhase> TeleportPhases;
    std::string PrepareAnim;
    bool isSpecialVanish = false, isPrepareVanish = false, isBulletHit = false;
    std::string bulletHit;  // set on the opponent when the preparation ends
    float timeToStartSound = 0, timeToLoopSound = 0, timeToEndSound = 0;

    void StartSkill(BaseCharacter* owner) override;
    void OnDestroy() override;
    void StartPhase(int index);
    void OnAnimationComplete(const std::string& name);
    void SpawnProjectile(const Projectile& bullet);

    int PhaseIndex() const { return mPhaseIndex; }
    bool IsVanishing() const { return vanishing_; }

private:
    const TeleportSkillPhase* Phase(int index) const;
    engine::Vector3 TargetOf(const TeleportSkillPhase& phase) const;
    void Jump(const TeleportSkillPhase& phase);
    void SweepTo(engine::Vector3 target);
    void PlayPreparation(engine::skeleton::AnimationState& state);
    void SpawnBulletHit();
    void SetTimeScale();
    const std::string& VanishAnimation() const;
    engine::Routine SequencePlaySound();

    int mPhaseIndex = 0;
    HitData* hitNormal = nullptr;
    bool isSpawnOneHit = true;
    engine::Ref<engine::GameObject> currentBulletHit;
    std::vector<engine::Ref<engine::GameObject>> mBulletList;
    engine::Subscription animComplete_, prepareComplete_, prepareEnd_;
    bool vanishing_ = false;  // the current phase's vanishing animation plays
    bool timeScaleTaken_ = false;
    float foundTimeScale_ = 1;
};
