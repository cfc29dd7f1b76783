/*
 * Replaces the skills and effects that fighters spawn with simple objects that write what happens
 * to them into shared records. The constructor registers a template under each resource name, and
 * each copy made from one adds a record to the skill or effect list, which tests then read. The
 * rest measures, in whole frames, how long a fighter takes to reach or leave a state, and reports
 * which animation is playing.
 */
#include "StateFixture.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "skills/SkeletonFollow.h"

#include <cmath>

namespace statetest {
namespace {

// The list and the copy's components share ownership of the record, so it stays readable after the
// copy is destroyed.
std::shared_ptr<SpawnRecord> NewRecord(std::vector<std::shared_ptr<SpawnRecord>>& list, engine::GameObject* copy) {
    auto record = std::make_shared<SpawnRecord>();
    record->copy = copy->transform();
    list.push_back(record);
    return record;
}

// Position and right axis as the spawner left them, read once the spawning frame is over.
class SpawnWatcher : public engine::Behaviour {
public:
    explicit SpawnWatcher(std::shared_ptr<SpawnRecord> record) : record_(std::move(record)) {}
    // A template returns its copy before the spawner can place it, so reading the transform any
    // earlier would miss the final position.
    void Start() override {
        record_->spawnedAt = transform()->position();
        record_->rotation = transform()->rotation();
    }

private:
    std::shared_ptr<SpawnRecord> record_;
};

// Gives null when any link up to track 0 is absent. The pointer owns nothing, so use it at once
// and do not keep it across a Tick.
const engine::skeleton::TrackEntry* Track(const BaseCharacter* fighter) {
    auto* animator = dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(fighter->Animator());
    if (!animator || !animator->SkeletionAni() || !animator->SkeletionAni()->state()) return nullptr;
    return animator->SkeletionAni()->state()->GetCurrent(0).get();
}

}  // namespace

// A repeated start raises the count and overwrites the time and owner, so those two describe the
// latest start.
void RecordingSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    ++record_->starts;
    record_->startTime = engine::Time::time();
    record_->owner = owner;
}

void RecordingSkill::ForceOwner(BaseCharacter* owner) {
    BaseSkill::ForceOwner(owner);
    record_->owner = owner;
    record_->forcedOwner = true;
}

// Records the two indices without calling the base class, unlike StartSkill and ForceOwner.
void RecordingSkill::SetHitDataIndex(HitDataIndexName normalHit, HitDataIndexName hardHit) {
    record_->normalHit = normalHit;
    record_->hardHit = hardHit;
}

void RecordingSkill::OwnerPushSpeed(float) { ++record_->pushes; }

StateTest::StateTest() {
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(7);
    // Both lists are static and outlive a test, so records from the one before must be dropped
    // first.
    Skills().clear();
    Effects().clear();
    // The template lambdas capture nothing and reach the lists through static functions, so they
    // do not depend on this fixture object staying alive.
    engine::Resources::RegisterTemplate(kSkill, [](engine::Transform* parent) {
        engine::GameObject* copy = engine::Application::Current().CreateGameObject(kSkill, parent);
        auto record = NewRecord(Skills(), copy);
        copy->AddComponent<RecordingSkill>(record);
        copy->AddComponent<SpawnWatcher>(record);
        return copy;
    });
    engine::Resources::RegisterTemplate(kEffect, [](engine::Transform* parent) {
        engine::GameObject* copy = engine::Application::Current().CreateGameObject(kEffect, parent);
        copy->AddComponent<SpawnWatcher>(NewRecord(Effects(), copy));
        return copy;
    });
    engine::Resources::RegisterTemplate(kFollowingEffect, [](engine::Transform* parent) {
        engine::GameObject* copy = engine::Application::Current().CreateGameObject(kFollowingEffect, parent);
        copy->AddComponent<SpawnWatcher>(NewRecord(Effects(), copy));
        copy->AddComponent<SkeletonFollow>();
        return copy;
    });
}

// Works on a copy, so setting the index leaves the fighter's own hit data unchanged. The npc must
// have data for the index.
HitData StateTest::OpponentHit(HitDataIndexName index) const {
    HitData hit = *npc->GetHitData(index);
    hit.index = index;
    return hit;
}

// Rounds up to whole frames, less a small margin for float error: at 60 frames a second, 0.5 s may
// divide to 30.000001 and must stay 30, while 0.51 s gives 31.
int StateTest::Frames(float seconds) { return static_cast<int>(std::ceil(seconds / kStep - 1e-3f)); }

// Looks before the first Tick, so a fighter already in the state gives 0. A result of -1 means the
// state was not seen within the limit.
float StateTest::SecondsUntil(const BaseCharacter* fighter, const BasicState* state, float seconds) {
    int max = Frames(seconds);
    for (int i = 0; i <= max; ++i) {
        if (In(fighter, state)) return static_cast<float>(i) * kStep;
        Tick();
    }
    return -1;
}

// Counts from now, not from when the state began. A result equal to the whole limit means the
// fighter may still be in the state.
float StateTest::SecondsIn(const BaseCharacter* fighter, const BasicState* state, float seconds) {
    int max = Frames(seconds);
    int i = 0;
    for (; i < max && In(fighter, state); ++i) Tick();
    return static_cast<float>(i) * kStep;
}

std::string StateTest::Playing(const BaseCharacter* fighter) {
    const auto* track = Track(fighter);
    return track ? track->GetAnimation().name : std::string();
}

bool StateTest::PlayingLoop(const BaseCharacter* fighter) {
    const auto* track = Track(fighter);
    return track && track->loop_;
}

std::vector<std::shared_ptr<SpawnRecord>>& StateTest::Skills() {
    static std::vector<std::shared_ptr<SpawnRecord>> skills;
    return skills;
}

std::vector<std::shared_ptr<SpawnRecord>>& StateTest::Effects() {
    static std::vector<std::shared_ptr<SpawnRecord>> effects;
    return effects;
}

// Records stay in the list after their copies go, so the list's size tells how many were spawned
// and this tells how many remain.
int StateTest::Alive(const std::vector<std::shared_ptr<SpawnRecord>>& records) {
    int alive = 0;
    for (const auto& r : records)
        if (r->copy) ++alive;
    return alive;
}

}  // namespace statetest
