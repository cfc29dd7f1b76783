#pragma once
// The test floor with what state tests need on top: seconds of frames, the state a fighter is in, the
// animation its skeleton plays, and special-move and effect templates that record how they were spawned and
// started.

#include "support/TestFloor.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fighters/HitData.h"
#include "skills/BaseSkill.h"

#include <memory>
#include <string>
#include <vector>

namespace statetest {

// What happened to one spawned copy of a test template.
struct SpawnRecord {
    engine::Ref<engine::Transform> copy;  // null once destroyed
    engine::Vector3 spawnedAt;           // where it stood at the end of its spawn frame's state work
    float rotation = 0;                  // its right axis, degrees
    int starts = 0;
    float startTime = -1;
    BaseCharacter* owner = nullptr;      // as last set by a start or a forced owner
    bool forcedOwner = false;
    HitDataIndexName normalHit = HitDataIndexName::NONE, hardHit = HitDataIndexName::NONE;
    int pushes = 0;
};

class RecordingSkill : public BaseSkill {
public:
    explicit RecordingSkill(std::shared_ptr<SpawnRecord> record) : record_(std::move(record)) {}
    void StartSkill(BaseCharacter* owner) override;
    void ForceOwner(BaseCharacter* owner) override;
    void SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) override;
    void OwnerPushSpeed(float speed) override;

private:
    std::shared_ptr<SpawnRecord> record_;
};

class StateTest : public testsupport::TestFloor {
protected:
    static constexpr const char* kSkill = "Test/Skill";
    static constexpr const char* kEffect = "Test/Effect";
    static constexpr const char* kFollowingEffect = "Test/FollowingEffect";

    StateTest();

    // A copy of the opponent's definition of that hit (the test level: Normal, 10 damage, counterable).
    HitData OpponentHit(HitDataIndexName index = HitDataIndexName::ATK_COMBO_1) const;

    static int Frames(float seconds);
    void Seconds(float seconds) { Tick(Frames(seconds)); }
    // Ticks until the fighter's state is `state`, at most `seconds`; the seconds it took, or -1.
    float SecondsUntil(const BaseCharacter* fighter, const BasicState* state, float seconds);
    // Ticks while the fighter stays in `state`, at most `seconds`; the seconds it stayed.
    float SecondsIn(const BaseCharacter* fighter, const BasicState* state, float seconds);
    static bool In(const BaseCharacter* fighter, const BasicState* state) { return fighter->currentState == state; }
    // Name and loop flag of the animation on the main skeleton's first track; empty when none.
    static std::string Playing(const BaseCharacter* fighter);
    static bool PlayingLoop(const BaseCharacter* fighter);

    // The copies of the test templates spawned so far, in spawn order.
    static std::vector<std::shared_ptr<SpawnRecord>>& Skills();
    static std::vector<std::shared_ptr<SpawnRecord>>& Effects();
    static int Alive(const std::vector<std::shared_ptr<SpawnRecord>>& records);
};

}  // namespace statetest
