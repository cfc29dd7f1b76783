#pragma once
// The rush strikes: the owner dashes at the opponent while a short ray looks ahead; on contact it lands a
// first hit and, if the victim reels, a timed series of hits (or damage objects that hit with the strike's
// own definitions) while its strike plays. A time-out, the screen edge or a victim that does not reel is a
// miss. The three members differ only in the variant data below.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "fighters/SpawnRecords.h"
#include "skills/BaseSkill.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class RushStrike : public BaseSkill {
public:
    static constexpr float kEdgeMargin = 20;  // world units short of the view's edge that end the dash

    // How a member differs.
    struct Variant {
        enum class OnContact { Strike, DashThenStrike, StrikeAndTeleport };
        bool ownerUnhittable = false;      // from the start until the end, the miss or the direct main hit
        bool preparesWhileRunning = false;  // the preparation loops as the run; nothing waits for it
        OnContact onContact = OnContact::Strike;
        bool closesWithFinalAnim = false;   // the strike's end plays the closing animation, then reports
        bool bigShakeOnMainHit = false;     // the main hit shakes with the big-hit pair, not `amplitude`
        bool shakesNormalHits = false;
    };

    std::string PrepareAnim, DashAnim, SkillAnim, SkillAnimFinal;
    float DetectOffset = 0;
    float DashSpeed = 250;
    float DashTime = -1;  // no time-out at 0 or less
    float amplitude = 0, duration = 0;
    float amplitudeBigHit = 0, durationBigHit = 0, amplitudeNormalHit = 0, durationNormalHit = 0;
    bool BrokenAtFirst = true;
    bool isEnemyMoveToPlayer = false;
    Projectile DamageObject;
    std::vector<Projectile> AdditionNormalDamageObject;
    engine::Vector3 TargetPosition;  // where the owner reappears beside the opponent

    void StartSkill(BaseCharacter* owner) override;
    void SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) override;
    void Update() override;
    void OnDestroy() override;

    void OnAnimComplete(const std::string& completedAnimationName);
    void OnMiss();
    void SpawnProjectile(const Projectile& bullet);

    int CurrentStep() const { return currentStep; }
    const Variant& variant() const { return variant_; }

protected:
    explicit RushStrike(Variant variant) : variant_(variant) {}

    // The preparation played through: the approach begins.
    virtual void OnPrepared();
    // One frame of the approach without contact: the owner dashes on.
    virtual void Approach();
    // A contact whose victim reels, before the strike plays.
    virtual void OnContactAccepted() {}
    // The approach came within the margin of the view's edge it runs toward: a miss.
    void MissAtTheEdge();
    engine::Vector3 MoveDirection() const { return moveDirection; }

private:
    void Contact(const engine::RaycastHit2D& hit);
    void ScheduleHits();
    void MainHit();
    void AdditionalHit(std::size_t entry);
    void ListenToAnimator();
    // The victim still there and alive; null otherwise.
    BaseCharacter* LiveVictim() const;
    engine::Routine PlayAnimSkill();
    engine::Routine PlayAnimSkillFinal();

    Variant variant_;
    int currentStep = 0;
    float mTimer = 0;
    HitData* hitNormal = nullptr;
    HitData* hitHard = nullptr;
    engine::Vector3 moveDirection{1, 0, 0};
    std::vector<engine::Ref<engine::GameObject>> bulletList;
    engine::Ref<BaseCharacter> victim_;
    engine::Vector3 contactPoint_;
    engine::Subscription animComplete_;
    bool closing_ = false;
};

class DashAndHitSkillControl : public RushStrike {
public:
    DashAndHitSkillControl() : RushStrike({}) {}
};

class RunAndHitSkillControl : public RushStrike {
public:
    RunAndHitSkillControl()
        : RushStrike({.ownerUnhittable = true, .preparesWhileRunning = true, .onContact = Variant::OnContact::DashThenStrike,
                      .bigShakeOnMainHit = true, .shakesNormalHits = true}) {}
};

class RunAndTeleportSkillControl : public RushStrike {
public:
    RunAndTeleportSkillControl()
        : RushStrike({.onContact = Variant::OnContact::StrikeAndTeleport, .closesWithFinalAnim = true,
                      .bigShakeOnMainHit = true, .shakesNormalHits = true}) {}
};
