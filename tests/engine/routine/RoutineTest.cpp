/*
 * Runs coroutines on a behaviour and checks in which frame they go on and what ends them.
 * StartRoutine runs the body up to its first wait within the call; from then on Tick advances
 * frames and resumes routines whose wait is over. The small coroutines at the top append to a log
 * or raise a counter, and the tests compare these after a known number of ticks. Stopping is
 * covered too: by handle, by deactivation and by destruction.
 */
#include "support/EngineFixture.h"

#include "engine/routine/Routine.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Behaviour {};

// The log is passed as a pointer because the body goes on after the caller's statement has ended.
// Whatever it points to has to live as long as the routine.
Routine Steps(std::vector<std::string>* log, float seconds, bool realtime) {
    log->push_back("first");
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    log->push_back("after");
}

// Counts before it waits, so the start itself gives 1 and n further frames give n + 1. It has no
// end of its own and has to be stopped from outside.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent after child");
}

// The co_return is what makes this a coroutine; without it the function would be a plain one that
// returns no Routine.
Routine ImmediateChild(std::vector<std::string>* log) {
    log->push_back("immediate");
    co_return;
}

Routine ParentOfImmediate(std::vector<std::string>* log) {
    co_await ImmediateChild(log);
    log->push_back("parent went on");
}

class RoutineTest : public testsupport::EngineFixture {
protected:
    Host* host = CreateGameObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
    host->StartRoutine(Steps(&log, 1.0f, false));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

struct WaitCase {
    const char* name;
    bool realtime;
    float timeScale;
    int framesToResume;  // -1: never within the run
};

TEST_F(RoutineTest, ScaledAndUnscaledWaitsAsATable) {
    // The wait is 1 s and a frame is worth 1/60 s, so scale 1 takes 60 frames and scale 0.5 takes
    // 120. Real-time waits ignore the scale and stay at 60 even when it is 0.
    const WaitCase cases[] = {
        {"scaled at 1", false, 1.0f, 60},
        {"scaled at 0.5", false, 0.5f, 120},
        {"scaled at 0 never resumes", false, 0.0f, -1},
        {"real at 0", true, 0.0f, 60},
        {"real at 0.2", true, 0.2f, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Time::SetTimeScale(c.timeScale);
        host->StartRoutine(Steps(&log, 1.0f, c.realtime));
        int frames = 0;
        // "first" is logged by the start, so a size of 2 means the wait is over. The cap of 300
        // frames lies well above the longest expected wait of 120 and ends the case that never
        // resumes.
        while (log.size() < 2 && frames < 300) {
            Tick();
            ++frames;
        }
        if (c.framesToResume < 0)
            EXPECT_EQ(log.size(), 1u);
        else
            EXPECT_EQ(frames, c.framesToResume);
        // The routine of the case at scale 0 is still waiting here. Left alone, it could write
        // "after" into the log of the next case, since they share host and log.
        host->StopAllRoutines();
        Time::SetTimeScale(1);
    }
}

TEST_F(RoutineTest, WaitUntilAndWhileResumeTheFrameAfterTheirCondition) {
    bool flag = false;
    // Parameters are copied into the coroutine's frame, while captures would stay in the lambda
    // object, so the body does not depend on how long the lambda lives.
    auto routine = [](bool* f, std::vector<std::string>* l) -> Routine {
        auto until = WaitUntil{[f] { return *f; }};
        co_await until;
        l->push_back("until");
        auto whileSet = WaitWhile{[f] { return *f; }};
        co_await whileSet;
        l->push_back("while");
    };
    host->StartRoutine(routine(&flag, &log));
    Tick(5);
    EXPECT_TRUE(log.empty());
    flag = true;
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    // The flag is still set, so WaitWhile has to hold through these three frames; the single tick
    // after clearing it is enough to resume.
    Tick(3);
    flag = false;
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentInTheFrameItEnds) {
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Tick();
    // The child waits for two frames, so the first tick adds nothing. On the second it ends, and
    // the parent's line follows without another frame between them.
    EXPECT_EQ(log.size(), 2u);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, ChildThatEndsInItsFirstStepLetsTheParentGoOnAtOnce) {
    auto h = host->StartRoutine(ParentOfImmediate(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "parent went on"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StopsOnDestroyAndOnDeactivationButNotOnDisable) {
    int counter = 0;
    host->StartRoutine(CountFrames(&counter));
    Tick(3);
    // One count at the start plus three ticks. Two more while disabled give 6, and the number then
    // stands still while the object is inactive.
    EXPECT_EQ(counter, 4);
    host->SetEnabled(false);
    Tick(2);
    EXPECT_EQ(counter, 6) << "disabling a behaviour keeps its routines";
    host->SetEnabled(true);
    host->gameObject()->SetActive(false);
    Tick(2);
    EXPECT_EQ(counter, 6);
    host->gameObject()->SetActive(true);
    // Reactivating does not bring the first routine back: the new one adds its first count, making
    // 7, and is destroyed before a tick can add more.
    auto handle = host->StartRoutine(CountFrames(&counter));
    Destroy(host->gameObject());
    Tick(3);
    EXPECT_EQ(counter, 7);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(app->Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextSuspension) {
    struct SelfStopper : Behaviour {
        RoutineHandle handle;
        std::vector<std::string>* log = nullptr;
        Routine Run() {
            log->push_back("step");
            // The first step runs inside StartRoutine, before its result is stored in `handle`.
            // This wait is needed so that StopRoutine gets a handle that has been assigned.
            co_await NextFrame{};
            StopRoutine(handle);
            log->push_back("still runs until it waits");
            co_await NextFrame{};
            log->push_back("never");
        }
    };
    auto* s = CreateGameObject("s")->AddComponent<SelfStopper>();
    // Has to come before the start, because Run writes to the log in its first step.
    s->log = &log;
    s->handle = s->StartRoutine(s->Run());
    Tick(5);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "still runs until it waits"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateInTheSameFrame) {
    struct Late : Behaviour {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    CreateGameObject("late")->AddComponent<Late>()->log = &log;
    auto routine = [](std::vector<std::string>* l) -> Routine {
        co_await WaitForEndOfFrame{};
        l->push_back("end of frame");
    };
    host->StartRoutine(routine(&log));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    host->gameObject()->SetActive(false);
    // Even with a wait of 0 s the body must not be entered, or "first" would be in the log.
    auto h = host->StartRoutine(Steps(&log, 0, false));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
