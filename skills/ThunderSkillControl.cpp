/*
 * Brings down each timeline projectile at the opponent's position of that moment, while the
 * owner's move chain is started once, at the beginning.
 */
#include "skills/ThunderSkillControl.h"

#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterPhysicController.h"

void ThunderSkillControl::StartSkill(BaseCharacter* owner) {
    BulletTimelineSkill::StartSkill(owner);
    MoveOwnerAlong(MoveData);
}

void ThunderSkillControl::SpawnProjectile(const Projectile& bullet) {
    BaseCharacter* fighter = owner();
    BaseCharacter* opponent = fighter->Opponent();
    if (!opponent) return;
    engine::Vector3 at = opponent->transform()->position();
    FighterPhysicController* physics = opponent->physicHandler.get();
    // An opponent in the air still gets the skill at ground height plus bullet.offset; only its x
    // and z are taken as they are.
    at.y = physics ? physics->GroundYPos() : 0;
    BaseSkill* spawned = SpawnRecord(bullet.prefab, at + bullet.offset, fighter->GetOpDirection());
    if (!spawned) return;
    if (!bullet.isAutoDestroy) KeepUntilEnd(spawned);
    bulletList.emplace_back(spawned);
    spawned->StartSkill(fighter);
}
