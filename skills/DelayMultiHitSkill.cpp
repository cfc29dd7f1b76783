/*
 * Chooses how a scheduled flurry ends and adds an optional closing animation after the big hit.
 * The schedule itself runs in MultiHitArea, which this class joins through StartSkill and
 * AfterBigHit.
 */
#include "skills/DelayMultiHitSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fighters/BaseCharacter.h"

void DelayMultiHitSkill::StartSkill(BaseCharacter* owner) {
    MultiHitArea::StartSkill(owner);
    finalStarted_ = false;
    // A fixed life takes precedence; the owner's body is taken only when there is both a skeleton
    // and a final animation.
    bool timedByTrack = GetComponentInChildren<engine::skeleton::SkeletonAnimation>() != nullptr;
    if (isFixedLife)
        engine::Destroy(gameObject(), kFixedLife);
    else if (timedByTrack && isPlayAnimFinal)
        TakeOwnerBody();  // until the final animation, or the move's end
    else
        DestroyAfterScheduleOrTrack();
}

void DelayMultiHitSkill::AfterBigHit() {
    // finalStarted_ keeps a repeated call from starting the animation twice.
    if (!isPlayAnimFinal || finalStarted_) return;
    finalStarted_ = true;
    StartRoutine(PlayAnimFinal());
}

engine::Routine DelayMultiHitSkill::PlayAnimFinal() {
    co_await engine::WaitForSeconds{timeToPlayAnimFinal};
    if (BaseCharacter* fighter = owner()) fighter->PlayAnimation(finalAnim, false, false);
    RestoreOwnerBody();
}
