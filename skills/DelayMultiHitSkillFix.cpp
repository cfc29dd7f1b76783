/*
 * Adapts MultiHitArea so that the last scheduled entry can be the big hit, with its own hit data.
 */
#include "skills/DelayMultiHitSkillFix.h"

void DelayMultiHitSkillFix::StartSkill(BaseCharacter* owner) {
    MultiHitArea::StartSkill(owner);
    DestroyAfterScheduleOrTrack();
}

bool DelayMultiHitSkillFix::IsBigAt(std::size_t entry) const {
    // With five entries only index 4 matches. Adding to entry, rather than subtracting from
    // size(), avoids unsigned wraparound on an empty list.
    return (BigHitAtLast || BigHit) && entry + 1 == HitCheckTime.size();
}

void DelayMultiHitSkillFix::BeforeBigHit() {
    if (BigHit) hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_2);
}
