/*
 * Steps particle systems by a fixed number of frames and checks how many particles exist and
 * whether the system counts as alive. A table covers emission rate, bursts, looping, caps and
 * lifetimes; separate tests cover stopping, paused time, child systems and repeatable randomness.
 * The systems come from MakeSystem, which reseeds the shared random generator first, so what ran
 * earlier does not change the outcome.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <functional>
#include <vector>

namespace {

using namespace engine;

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    ParticleSystem* MakeSystem() {
        Random::InitState(11);
        auto* p = app->CreateGameObject("Particles")->AddComponent<ParticleSystem>();
        // Longer than the table's runs, so particles die of age just where a case shortens the
        // lifetime.
        p->startLifetime_ = 5;
        return p;
    }
};

struct SpawnCase {
    const char* name;
    std::function<void(ParticleSystem&)> configure;
    int frames;  // at 1/60 s
    int expectedCount;
    // A system is alive while it is still playing, even with no particles yet, or while particles
    // remain after a stop.
    bool expectedAlive;
};

// Worked counts: the default rate gives 10 in 60 frames. Half-second loops fire at 0, 0.5 and 1 s
// within 61 frames, so 3 * 4 = 12. With a lifetime of 0.45 s and births 0.1 s apart, the 5
// youngest survive. 29 frames are 0.483 s, just short of the burst at 0.5 s.
const std::vector<SpawnCase> kSpawnCases = {
    {"RateOverOneSecond", [](ParticleSystem&) {}, 60, 10, true},
    {"BurstAtStart", [](ParticleSystem& p) { p.rateOverTime_ = 0, p.bursts_ = {{0, 30}}; }, 1, 30, true},
    {"BurstWaitsForItsTime", [](ParticleSystem& p) { p.rateOverTime_ = 0, p.bursts_ = {{0.5f, 7}}; }, 29, 0, true},
    {"BurstRepeatsEachLoop", [](ParticleSystem& p) { p.rateOverTime_ = 0, p.duration_ = 0.5f, p.bursts_ = {{0, 4}}; }, 61, 12, true},
    {"MaxParticlesCaps", [](ParticleSystem& p) { p.maxParticles_ = 5, p.bursts_ = {{0, 30}}; }, 10, 5, true},
    {"OldParticlesDie", [](ParticleSystem& p) { p.startLifetime_ = 0.45f; }, 60, 5, true},
    {"SimulationSpeedRunsFaster", [](ParticleSystem& p) { p.simulationSpeed_ = 2; }, 30, 10, true},
    {"OnceStopsEmittingAndDies",
     [](ParticleSystem& p) { p.looping_ = false, p.duration_ = 1, p.startLifetime_ = 0.2f; }, 120, 0, false},
    {"StopKeepsLivingParticles", [](ParticleSystem& p) { p.bursts_ = {{0, 3}}, p.rateOverTime_ = 0, p.Stop(); }, 10, 0, false},
    {"ClearEmptiesAtOnce",
     [](ParticleSystem& p) {
         p.Emit(8);
         p.Clear();
     },
     1, 0, true},
};

TEST_F(ParticleSystemTest, SpawnCountsWithAFixedStep) {
    for (const SpawnCase& c : kSpawnCases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* p = MakeSystem();
        c.configure(*p);
        Tick(c.frames);
        EXPECT_EQ(p->particleCount(), c.expectedCount);
        EXPECT_EQ(p->IsAlive(), c.expectedAlive);
        // Removed at once so that later cases do not go on simulating this system.
        app->DestroyImmediate(p->gameObject());
    }
}

TEST_F(ParticleSystemTest, StoppedSystemLetsItsParticlesPlayOut) {
    ParticleSystem* p = MakeSystem();
    p->rateOverTime_ = 0;
    p->startLifetime_ = 0.5f;
    p->Emit(3);
    p->Stop();
    // 10 frames are 0.17 s of the 0.5 s lifetime; the next 30 bring the total to 0.67 s, past the
    // end.
    Tick(10);
    EXPECT_EQ(p->particleCount(), 3);
    EXPECT_TRUE(p->IsAlive());
    EXPECT_FALSE(p->isEmitting());
    Tick(30);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, PausedTimeFreezesParticles) {
    ParticleSystem* p = MakeSystem();
    Time::SetTimeScale(0);
    Tick(60);
    // The time scale is static, so it is restored before anything else runs.
    Time::SetTimeScale(1);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayStopAndAlive) {
    ParticleSystem* parent = MakeSystem();
    parent->rateOverTime_ = 0;
    auto* child = app->CreateGameObject("Child", parent->transform())->AddComponent<ParticleSystem>();
    // Stop reaches the child by default. Play(false) then starts the child alone, so the parent
    // counts as alive through its child but not when asked about itself with false.
    parent->Stop();
    EXPECT_FALSE(parent->IsAlive());
    child->Play(false);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto run = [this] {
        ParticleSystem* p = MakeSystem();
        // Spread, radius and a speed range bring randomness into the positions, so a seed that was
        // ignored would show.
        p->spreadAngle_ = 180;
        p->radius_ = 1;
        p->startSpeed_ = {1, 3};
        p->gravity_ = {0, -9.8f};
        Tick(40);
        std::vector<Vector2> positions;
        for (const Particle& particle : p->particles()) positions.push_back(particle.position);
        app->DestroyImmediate(p->gameObject());
        return positions;
    };
    auto first = run();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

}  // namespace
