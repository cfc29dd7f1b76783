#pragma once
// The rope strike: while the owner's preparation plays, a catch bullet flies out after the rope; once the
// preparation ends the opponent is dragged to the owner, who stays put and strikes it as a rush strike does.
// The owner cannot be hit from the start until the pulled opponent is struck.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "skills/RushStrike.h"

#include <string>

namespace engine {
class GameObject;
}

class CatchAndHitSkillControl : public RushStrike {
public:
    static constexpr float kBulletLifeWhilePulling = 3.5f;  // seconds after the pull begins

    CatchAndHitSkillControl() : RushStrike({}) {}

    std::string bulletObject;  // the catch bullet's template
    float timeToSpawn = 0;
    engine::Vector3 pointSpawnBullet;  // from the move's own position; x along its facing

    // The most recently created catch move; none once it is gone.
    static CatchAndHitSkillControl* I();
    // The most recent catch move of this owner still in play: the rope and the bullet steer by it, so two
    // rope moves at once keep their own flags.
    static CatchAndHitSkillControl* Of(const BaseCharacter* owner);

    bool GetIsRopeReturn() const { return isRopeReturn; }
    bool GetIsStand() const { return isStand; }
    void SetIsStand(bool stand) { isStand = stand; }
    engine::GameObject* CurrentObject() const { return currentObject.get(); }

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void OnDestroy() override;

protected:
    void OnPrepared() override;
    void Approach() override;
    void OnContactAccepted() override;

private:
    engine::Routine DelaySpawnBullet();

    engine::Ref<engine::GameObject> currentObject;
    bool isRopeReturn = false;
    bool isStand = false;
    bool bulletDoomed_ = false;  // its removal after the pull is already set
};
