#pragma once
// Thunder: further skills released on a timeline at the opponent's ground point, while the owner may follow
// a chain of relative moves. The owner stays hittable. It never reports; its state ends it.

#include "skills/BulletTimelineSkill.h"
#include "skills/SequenceMoveData.h"

#include <vector>

class ThunderSkillControl : public BulletTimelineSkill {
public:
    std::vector<SequenceMoveData> MoveData;

    void StartSkill(BaseCharacter* owner) override;
    void SpawnProjectile(const Projectile& bullet) override;
};
