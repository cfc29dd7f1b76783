/*
 * Drives a finisher from animation step ids: step 1 takes the owner's body, step 2 teleports,
 * locks the victim and gives the body back when it completes, and step 3 turns the owner around
 * and ends in the beam. Beside it runs a timer, started by StartSkill, from which LateUpdate works
 * out the glow. The victim reference set in LockVictim is shared with FireBeam and OnDestroy, and
 * both end the hurt animation through it.
 */
#include "skills/WhiteGlowControl.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/BaseCharacter.h"
#include "fighters/CharacterInfo.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"
#include "game/AudioHandle.h"
#include "skills/MultiHitArea.h"

#include <algorithm>

void WhiteGlowControl::StartSkill(BaseCharacter* owner) {
    AnimTimelineSkill::StartSkill(owner);
    // Emptied first, so that a second start does not list the same sprites twice.
    mWhiteGlowEffects.clear();
    if (engine::Transform* animator = owner ? owner->AnimatorTransform() : nullptr)
        for (engine::SpriteRenderer* sprite : animator->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (sprite->gameObject()->name().ends_with(kGlowSuffix)) mWhiteGlowEffects.emplace_back(sprite);
    FighterEffectSpam* effects = owner ? owner->effectSpam.get() : nullptr;
    CharacterInfo* level = owner ? owner->currentPowerData() : nullptr;
    if (effects && level) {
        bool grounded = owner->physicHandler && owner->physicHandler->IsGrounded();
        effects->ShowAura(true, grounded, level->kiColor, level->kiColor2);
    }
    mWhiteGlowEffectTime = 0;
}

void WhiteGlowControl::LateUpdate() {
    if (mWhiteGlowEffectTime < 0) return;
    mWhiteGlowEffectTime += engine::Time::deltaTime();
    // At the default 0.5 s the alpha is 0.4 after 0.2 s and stays at 1 from 0.5 s on. A fade time
    // of 0 or less gives the full glow at once and avoids the division.
    SetGlowAlpha(WhiteEffectTime > 0 ? std::clamp(mWhiteGlowEffectTime / WhiteEffectTime, 0.0f, 1.0f) : 1.0f);
}

void WhiteGlowControl::SetGlowAlpha(float alpha) {
    for (const auto& ref : mWhiteGlowEffects)
        if (engine::SpriteRenderer* sprite = ref.get()) {
            sprite->SetColor({1, 1, 1, alpha});
            sprite->SetEnabled(alpha > 0);  // a clear glow costs no draw
        }
}

void WhiteGlowControl::OnAnimBegin(int id) {
    BaseCharacter* fighter = owner();
    switch (id) {
        case 1: TakeOwnerBody(); break;
        case 2:
            TeleportPassEnemy();
            LockVictim();
            break;
        case 3:
            if (fighter) fighter->ForceFacingEnemy();
            break;
        default: break;
    }
}

void WhiteGlowControl::OnAnimComplete(int id) {
    if (id == 2) RestoreOwnerBody();
    if (id == 3) FireBeam();
}

void WhiteGlowControl::LockVictim() {
    BaseCharacter* fighter = owner();
    BaseCharacter* victim = fighter ? fighter->Opponent() : nullptr;
    if (!victim) return;
    mHitCharacter = victim;
    // Played before the flurry is spawned, so the victim is held even when HitEffect yields no
    // skill.
    victim->PlayCustomAnimation(CustomHurtAnimation, false, false);
    engine::Collider2D* body = victim->bodyCollider();
    engine::Vector3 centre = body ? body->bounds().center : victim->transform()->position();
    BaseSkill* flurry = SpawnRecord(HitEffect, {centre.x, centre.y, 0}, fighter->GetOpDirection());
    if (!flurry) return;
    flurry->StartSkill(fighter);
    if (auto* area = dynamic_cast<MultiHitArea*>(flurry)) area->FollowHitTarget(victim->transform());
}

void WhiteGlowControl::FireBeam() {
    // Comes before the early returns, so the victim is released even when the owner or the beam is
    // missing.
    if (BaseCharacter* victim = mHitCharacter.get()) victim->StopCustomAnim();
    BaseCharacter* fighter = owner();
    if (!fighter) return;
    BaseSkill* beam = SpawnRecord(BeamSkillData.prefab, fighter->CalculatorSpawnPosition(BeamSkillData.offset), fighter->GetOpDirection());
    if (!beam) return;
    // Kept so that OnDestroy can remove a beam that is still there when this skill goes.
    mBeamSkill = beam;
    if (AudioHandle* audio = fighter->audioHandle.get()) audio->PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    beam->StartSkill(fighter);
}

void WhiteGlowControl::OnDestroy() {
    if (BaseCharacter* fighter = owner()) {
        if (FighterEffectSpam* effects = fighter->effectSpam.get())
            effects->ShowAura(false, true, engine::Color::White(), engine::Color::White());
        if (!fighter->isDead()) SetOwnerBodyCollider(true);
    }
    if (BaseCharacter* victim = mHitCharacter.get()) victim->StopCustomAnim();
    mHitCharacter.Reset();
    // Back below 0, so LateUpdate leaves the glow alone after it is cleared here.
    mWhiteGlowEffectTime = -1;
    SetGlowAlpha(0);
    if (BaseSkill* beam = mBeamSkill.get()) engine::Destroy(beam->gameObject());
    AnimTimelineSkill::OnDestroy();
}
