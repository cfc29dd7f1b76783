#pragma once
// A large, slow ball aimed at the opponent that grinds: while it overlaps a fighter that still has normal hits
// due it slows down and hits it at intervals, then lands the big hit that ends the move and flies on. It
// vanishes, ending the move, when its owner is hit or it leaves the view; started late, it waits unstarted
// and goes if its owner leaves the ultimate move first.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"
#include "skills/HitLedger.h"

class EnergyBall : public BaseSkill {
public:
    float moveSpeed = 1;  // world units per second
    float PlaybackSpeed = 1;
    float IntervalHit = 0.15f;
    int MaxNormalHit = 5;
    int SpeedDivWhenHit = 6;
    float amplitudeNormalHit = 1, durationNormalHit = 0.3f;
    float amplitudeBigHit = 1.5f, durationBigHit = 0.5f;
    bool DirectionOPP = true;
    engine::Vector3 targetOffset;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() final { UpdateBall(); }
    // The ball's frame.
    virtual void UpdateBall();
    // Ends the move: the ultimate state hears it.
    virtual void ForceEndSKill();

    float CurrentSpeed() const { return currentSpeed; }
    bool IsEndSkill() const { return isEndSkill; }
    engine::Vector3 MoveDirection() const { return moveDirection; }
    const HitLedger& Ledger() const { return ledger_; }

protected:
    // Moves; false when the ball went (owner hit, out of view).
    bool Move();
    void Vanish();
    void TestContacts();

    engine::Ref<engine::Collider2D> hitCollider;
    engine::Vector3 moveDirection{1, 0, 0};
    float currentSpeed = 0;
    bool isEndSkill = false;
    engine::Ref<BaseCharacter> lastHitCharacter;
    HitLedger ledger_;
    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;

private:
    // One fighter's grinding; true while it still has normal hits due.
    bool Grind(const Contact& contact);
};
