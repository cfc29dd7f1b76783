#pragma once
// What the timed multi-hit areas share: a schedule of hit moments after the start, each testing the area's
// box once, normal hits with a big one at the last moment, an optional target to keep beside, and blasts
// swallowed and beams met on the way.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

#include <cstddef>
#include <vector>

class MultiHitArea : public BaseSkill {
public:
    static constexpr float kLifeAfterLast = 0.1f;  // seconds the area stays after its last moment

    std::vector<float> HitCheckTime;  // seconds after the start, ascending
    float PlaybackSpeed = 1;
    bool BigHitAtLast = true;
    bool HitOtherBlast = true;
    bool AutoDestroyIfEnemyDie = false;
    float amplitudeNormalHit = 1, durationNormalHit = 0.3f;
    float amplitudeBigHit = 1.5f, durationBigHit = 0.5f;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) override;
    void Update() override;
    // Keeps the present offset from the target from now on.
    void FollowHitTarget(engine::Transform* target);

    float CurrentTime() const { return currentTime; }

protected:
    // Destroys the area after its skeleton's track 0 (when it has a skeleton) or after its last moment.
    void DestroyAfterScheduleOrTrack();
    // Whether the hit at this moment is the big one.
    virtual bool IsBigAt(std::size_t entry) const;
    virtual void BeforeBigHit() {}
    virtual void AfterBigHit() {}

    const HitData* hitNormal = nullptr;
    const HitData* hitData = nullptr;

private:
    void TestEntry(std::size_t entry);
    void HitFighter(const Contact& contact, bool big);
    float LastCheckTime() const;

    engine::Ref<engine::Collider2D> hitCollider;
    std::vector<bool> hitChecked;
    float currentTime = 0;
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 followOffset;
};
