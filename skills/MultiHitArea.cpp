/*
 * Works through a schedule of hit moments: Update advances a clock and tests the area's contacts
 * once for each moment that has come. Fighters found take a normal hit, or the big one at the last
 * moment if BigHitAtLast is set; blasts and beams matter only with HitOtherBlast. hitChecked runs
 * parallel to HitCheckTime, and StartSkill brings their lengths back in line. Following a target
 * works even before the skill has started.
 */
#include "skills/MultiHitArea.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fighters/BaseCharacter.h"

void MultiHitArea::Awake() {
    hitCollider = GetComponent<engine::Collider2D>();
    hitChecked.assign(HitCheckTime.size(), false);
}

void MultiHitArea::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
    // Templates set the schedule and the speed after the component is made.
    if (hitChecked.size() != HitCheckTime.size()) hitChecked.assign(HitCheckTime.size(), false);
    if (PlaybackSpeed != 1) SetParticleSpeed(PlaybackSpeed);
}

// Call it after StartSkill, which sets both pointers itself and would overwrite the choice.
void MultiHitArea::SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) {
    hitNormal = OwnerHit(normalHit);
    hitData = OwnerHit(hardHit);
}

void MultiHitArea::FollowHitTarget(engine::Transform* target) {
    // A null target stops the following and leaves the area where it is.
    followTarget = target;
    if (!target) return;
    // Keeps the present gap, so following begins without a jump: an area at x 5 with its target at
    // 3 moves to 12 when the target reaches 10. Update keeps the area's own z.
    followOffset = transform()->position() - target->position();
    followOffset.z = 0;
}

float MultiHitArea::LastCheckTime() const {
    // Takes the last entry as the latest, so the schedule has to be in rising order.
    if (!HitCheckTime.empty()) return HitCheckTime.back();
    static bool logged = false;
    if (!logged) engine::Log::Warning("Multi-hit area without hit moments");
    logged = true;
    return 0;
}

void MultiHitArea::DestroyAfterScheduleOrTrack() {
    // An animation on track 0 takes precedence over the schedule: one running from 0.5 to 2.5
    // gives 2 seconds plus kLifeAfterLast.
    float life = LastCheckTime() + kLifeAfterLast;
    if (auto* skeleton = GetComponentInChildren<engine::skeleton::SkeletonAnimation>())
        if (auto* state = skeleton->state())
            if (auto track = state->GetCurrent(0)) life = track->animationEnd_ - track->animationStart_ + kLifeAfterLast;
    engine::Destroy(gameObject(), life);
}

void MultiHitArea::Update() {
    if (engine::Transform* target = followTarget.get()) {
        engine::Vector3 at = target->position() + followOffset;
        transform()->SetPosition({at.x, at.y, transform()->position().z});
    }
    if (!IsStarted()) return;
    currentTime += engine::Time::deltaTime();
    for (std::size_t i = 0; i < HitCheckTime.size() && i < hitChecked.size(); ++i) {
        // One long frame can make several moments due: with 0.1 and 0.2 scheduled and the clock at
        // 0.25, both are tested in order. Marking an entry before its test keeps it from running
        // again next frame.
        if (hitChecked[i] || HitCheckTime[i] > currentTime) continue;
        hitChecked[i] = true;
        TestEntry(i);
        // A test can request removal when a fighter dies; the moments left must not hit after
        // that.
        if (gameObject()->IsDestroyRequested()) return;
    }
}

// Adding 1 to the entry avoids the unsigned wrap of size() - 1 on an empty schedule. With three
// moments, entry 2 is the big one.
bool MultiHitArea::IsBigAt(std::size_t entry) const { return BigHitAtLast && entry + 1 == HitCheckTime.size(); }

void MultiHitArea::TestEntry(std::size_t entry) {
    engine::Collider2D* area = hitCollider.get();
    if (!area) return;
    bool big = IsBigAt(entry);
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (HitOtherBlast && contact.kind == ContactKind::KiBlast) {
            if (contact.skill) contact.skill->GetDestroy();
        } else if (HitOtherBlast && contact.kind == ContactKind::Beam) {
            ReportEnd();
            return;
        } else if (contact.kind == ContactKind::Fighter) {
            HitFighter(contact, big);
            // Asked after the hit, so a fighter killed by this very hit ends the area at once.
            if (contact.victim->isDead() && AutoDestroyIfEnemyDie) {
                engine::Destroy(gameObject());
                if (OwnerIn(StateID::UltimateSkillStateID)) ReportEnd();
                return;
            }
        }
    }
}

void MultiHitArea::HitFighter(const Contact& contact, bool big) {
    engine::Vector3 point = contact.Point();
    if (!big) {
        if (hitNormal) DeliverHit(contact.victim, *hitNormal, point, amplitudeNormalHit, durationNormalHit);
        return;
    }
    // This call and AfterBigHit run for each fighter hit at the big moment, even when hitData is
    // null and nothing is delivered.
    BeforeBigHit();
    if (hitData) DeliverHit(contact.victim, *hitData, point, amplitudeBigHit, durationBigHit);
    AfterBigHit();
}
