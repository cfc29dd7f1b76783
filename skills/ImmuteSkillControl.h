#pragma once
// A shielded barrage: the owner cannot be hit while a list of further skills is released on a timeline,
// each started at once or after its own delay; those still waiting turn with the owner. It never reports;
// its state ends it.

#include "engine/core/Object.h"
#include "skills/BulletTimelineSkill.h"

namespace Corvane::Anim {
class CVSkeletonAutoAnim;
}

class ImmuteSkillControl : public BulletTimelineSkill {
public:
    engine::Ref<Corvane::Anim::CVSkeletonAutoAnim> CharacterAutoAnim;  // optional: a timed list played on the owner

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void SpawnProjectile(const Projectile& bullet) override;
};
