/*
 * Turns four animation steps into two strikes: steps 0 and 2 take the owner's body and end in a
 * teleport, steps 1 and 3 end in a hit and give the body back. Both strikes ask RayAtOpponent for
 * the victim and the hit point, so a ray that finds nobody hurts nobody.
 */
#include "skills/TimeBreakControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "skills/MultiHitArea.h"

void TimeBreakControl::OnAnimBegin(int id) {
    if (id == 0 || id == 2) TakeOwnerBody();
}

void TimeBreakControl::OnAnimComplete(int id) {
    switch (id) {
        case 0:
        case 2: TeleportToEnemy(); break;
        case 1:
            NormalHit();
            RestoreOwnerBody();
            break;
        case 3:
            RestoreOwnerBody();
            HardHit();
            break;
        default: break;
    }
}

void TimeBreakControl::NormalHit() {
    engine::Vector3 point;
    BaseCharacter* victim = RayAtOpponent(point);
    if (!victim || !hitNormal) return;
    victim->OnGetHit(*hitNormal, point);
    StateID reaction = victim->stateID();
    // The state is read after OnGetHit, which may change it: a victim left in any state but these
    // two gets no flurry.
    if (reaction != StateID::HitNormalStateID && reaction != StateID::HitHardStateID) return;
    BaseCharacter* fighter = owner();
    BaseSkill* flurry = SpawnRecord(NormalHitEffect, victim->transform()->position(), fighter->GetOpDirection());
    if (!flurry) return;
    flurry->StartSkill(fighter);
    if (auto* area = dynamic_cast<MultiHitArea*>(flurry)) area->FollowHitTarget(victim->transform());
}

void TimeBreakControl::HardHit() {
    engine::Vector3 point;
    BaseCharacter* victim = RayAtOpponent(point);
    if (victim && hitData) victim->OnGetHit(*hitData, point);
    BaseCharacter* fighter = owner();
    if (!victim || !fighter) return;
    SpawnVisual(HardHitEffect.prefab, fighter->CalculatorSpawnPosition(HardHitEffect.offset), fighter->GetOpDirection());
}
