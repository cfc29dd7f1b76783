#pragma once
// A scripted move that releases a list of further skills on a timeline: each entry once, when the move's
// run time reaches its `timeCreate`. The clock runs from the moment the move has an owner.

#include "engine/core/GameObject.h"
#include "fighters/SpawnRecords.h"
#include "skills/ScriptedMove.h"

#include <vector>

class BulletTimelineSkill : public ScriptedMove {
public:
    std::vector<Projectile> BulletConfig;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float CurrentTime() const { return currentTime; }

protected:
    virtual void SpawnProjectile(const Projectile& bullet) = 0;
    // Kept for the move's end: destroyed with it when they still exist.
    void KeepUntilEnd(BaseSkill* spawned) { destroyList.emplace_back(spawned->gameObject()); }

    std::vector<engine::Ref<BaseSkill>> bulletList;  // the spawned moves

private:
    float currentTime = 0;
    std::vector<bool> bulletSpammed;
    std::vector<engine::Ref<engine::GameObject>> destroyList;
};
