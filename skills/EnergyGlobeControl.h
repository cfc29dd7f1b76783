#pragma once
// The globe dive: the owner carries a globe along a chain of relative moves; after the second move it dives
// at the opponent, the globe landing small hits on the way (each victim a limited number of times), and on
// the ground one big hit and an explosion, reported to the owner's state once. A beam in its path ends the
// move there.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "skills/ScriptedMove.h"
#include "skills/SequenceMoveData.h"

#include <string>
#include <vector>

namespace engine {
class CircleCollider2D;
}

class EnergyGlobeControl : public ScriptedMove {
public:
    static constexpr float kLandHeight = 5;       // over the owner's standing height: the dive lands there
    static constexpr float kAimHeight = 1;        // the dive aims this far over the opponent's standing height
    static constexpr float kSmallHitGap = 0.15f;  // seconds between two small hits on one victim

    std::string ExplodePrefab;
    engine::Ref<engine::GameObject> BeginEffect, AttackEffect;
    int SmallHitNum = 1;
    std::vector<SequenceMoveData> MoveData;
    float MoveSpeed = 500;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void CompleteMove(int step);
    void CheckHit(engine::Vector3 offset, bool bigHit);

    bool AttackStarted() const { return attackStarted; }
    bool Landed() const { return landed_; }

private:
    struct Victim {
        engine::Ref<BaseCharacter> fighter;
        int smallHits = 0;
        float lastSmallHit = 0;
    };
    Victim& VictimOf(BaseCharacter* fighter);
    void Dive(BaseCharacter* fighter);
    void Land(BaseCharacter* fighter);
    void End();

    engine::Ref<engine::CircleCollider2D> hitCollider;
    engine::Vector3 offsetWithOwner;
    bool attackStarted = false;
    bool landed_ = false;  // landed or met a beam: nothing more happens
    engine::Vector3 moveDirection;
    std::vector<Victim> victims_;
};
