#pragma once
// The three-phase teleport strikes: a wind-up, a strike beside the opponent during which the move's own box
// looks for the first contact (which leaves an explosion skill to do the damage), and a closing; each phase
// lasts its animation. The owner cannot be hit meanwhile. The fire-bullet strike switches its owner's
// ultimate kind to a ball and then a beam as it goes; the multi-hit strike adds a delayed broken hit.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "fighters/SpawnRecords.h"
#include "fighters/StateData.h"
#include "skills/BaseSkill.h"

#include <memory>
#include <string>

struct CharacterInfo;

class TeleportStrike : public BaseSkill {
public:
    std::string animPhase01, animPhase02, animPhase03;
    engine::Vector3 targetPosTele;  // from the opponent, x along the owner's side of it
    Projectile explosionHitHard;
    bool isOneHit = true;
    float plusSec = 0;  // extra wait after the closing

    bool IsHit() const { return isHit; }
    int Phase() const { return phase_; }

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;
    void CheckHit();

protected:
    // The move begins, reaches its closing, and has left its explosion at the first contact (the opponent's
    // active fighter then, and the contact point).
    virtual void OnBegin() {}
    virtual void OnClosing() {}
    virtual void OnContact(BaseCharacter* /*victim*/, engine::Vector3 /*point*/) {}

private:
    engine::Routine PlayAnim();
    void PlaceBesideOpponent();

    engine::Ref<engine::Collider2D> collider_;
    bool isHit = false;
    int phase_ = 0;
};

class SkillTeleportAndHitAndFireBullet : public TeleportStrike {
public:
    void OnDestroy() override;

protected:
    void OnBegin() override;
    void OnClosing() override;

private:
    void SetKind(UltimateMoveData::UltimateSKillType kind) const;

    // The definition whose kind the move changes, and the kind it had: shared by both sides and later
    // matches, so a move cut short gives it back.
    std::shared_ptr<CharacterInfo> definition_;
    UltimateMoveData::UltimateSKillType foundKind_ = UltimateMoveData::UltimateSKillType::EnergyBeam;
    bool closed_ = false;
};

class SkillTeleportAndHitAndMultiHit : public TeleportStrike {
public:
    float timeToSpawnBrokenHit = 0.3f;

protected:
    void OnBegin() override;
    void OnContact(BaseCharacter* victim, engine::Vector3 point) override;

private:
    engine::Routine SpawnDelayHitBroken(engine::Ref<BaseCharacter> victim, engine::Vector3 point);

    HitData* hitBroken = nullptr;
};
