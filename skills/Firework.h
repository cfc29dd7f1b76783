#pragma once
// A rocket that leaps to a raised point between its owner and the opponent, then dives onto the opponent.
// Fireworks started close together form a volley: their dives all begin at the volley's common time. It
// explodes on the fighter it meets (one hit), on a blast or a beam (harmlessly), or at the end of its dive.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

#include <limits>

class Firework : public BaseSkill {
public:
    float moveSpeed = 400;
    float randomRadius = 0;
    float minHeight = 2, maxHeight = 5;
    // The common dive start of the current volley, shared by every firework of both teams; the lowest
    // float while there has been none, so the first firework of a battle always opens one.
    static float sSyncTime;
    static void ResetForBattle() { sSyncTime = std::numeric_limits<float>::lowest(); }

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void OnDestroy() override;

    bool IsEndSkill() const { return isEndSkill; }

private:
    void Dive();
    void TestContacts();
    void Explode(engine::Vector3 point);

    engine::Ref<engine::Collider2D> hitCollider;
    bool isEndSkill = false;
    const HitData* hitData = nullptr;
};
