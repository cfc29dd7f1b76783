// Whole mirror matches of fighters whose ultimate is a scripted move, both sides calling their ultimates now
// and then: the match reaches its result and no error is logged.

#include "support/MatchDriver.h"
#include "support/UltimateCaller.h"

#include "engine/core/Random.h"
#include "skills/EnergyGlobeControl.h"
#include "skills/ImmuteSkillControl.h"
#include "skills/ThunderSkillControl.h"
#include "skills/TimeBreakControl.h"
#include "skills/WhiteGlowControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using testsupport::MatchDriver;

// 18000 frames, five minutes at 60 frames a second; a match without a result by then fails the
// test.
constexpr int kFiveMinutes = 60 * 60 * 5;

struct Mirror {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    int fighter;  // its first level fires the move
};

class ScriptedMovesMatchTest : public ::testing::TestWithParam<Mirror> {};

TEST_P(ScriptedMovesMatchTest, MirrorMatchFiresTheMoveAndEndsWithAResult) {
    // Seeded before the app and the match exist, so that all their random draws follow from it.
    engine::Random::InitState(17);
    engine::Application app;
    MatchDriver driver(app);
    ASSERT_TRUE(driver.StartGame());
    const int id = GetParam().fighter;
    driver.PushVersus({id, id}, {id, id});
    testsupport::UltimateCaller caller;
    bool fired = false;
    // The condition runs again as the match is stepped, which is what lets the caller fire
    // ultimates during the fight.
    ASSERT_TRUE(driver.StepUntil([&] {
        caller.Step();
        // Remembered once seen, because a move's control object may be gone again before the
        // result. Any of the five kinds counts, whichever fighter is playing.
        fired = fired || app.FindObjectOfType<TimeBreakControl>() || app.FindObjectOfType<WhiteGlowControl>() ||
                app.FindObjectOfType<ImmuteSkillControl>() || app.FindObjectOfType<ThunderSkillControl>() ||
                app.FindObjectOfType<EnergyGlobeControl>();
        return driver.ResultPushed();
    }, kFiveMinutes)) << "after " << driver.Frames() << " frames";
    EXPECT_TRUE(fired);
    const auto& errors = driver.Errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScriptedMovesMatchTest,
                         ::testing::Values(Mirror{"Wren", 25}, Mirror{"Tamsin", 17}, Mirror{"YunaDask", 8}, Mirror{"Sable", 5},
                                           Mirror{"Bastion", 19}),
                         [](const ::testing::TestParamInfo<Mirror>& info) { return std::string(info.param.name); });

}  // namespace
