#pragma once
// A critical strike: the owner plays its strike animation while the skill's box waits for a fighter to break
// once; at the animation's end the move is over. Starting one lets the water explosions hit again.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

#include <string>

class CriticalHitSkillControl : public BaseSkill {
public:
    // Set when a water explosion hits, cleared when a critical strike starts or a battle is built; shared
    // by both teams.
    static inline bool IsOnHit = false;
    static void ResetForBattle() { IsOnHit = false; }

    std::string animPhase01;

    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

private:
    engine::Routine Strike();

    bool isOneHit = true;
    const HitData* hitBroken = nullptr;
    engine::Ref<engine::Collider2D> collider2D;
};
