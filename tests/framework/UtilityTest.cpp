/*
 * Tests the small helpers of Utility and ExtensionMethods. Plain functions are checked with input
 * and output tables, while those that need game objects, frames or game time run on the engine
 * fixture. The clock and the random generator are shared state, so the tests that use them set
 * them explicitly.
 */
#include "support/EngineFixture.h"

#include "engine/core/Random.h"
#include "framework/Extensions.h"
#include "framework/Utility.h"

#include <algorithm>

using namespace engine;
using Corvane::Utility;

namespace {

// Fractions round up: 59.5 becomes 60 s and carries into the minutes. Hours are not wrapped at a
// day, so 360000 s gives 100 hours.
TEST(UtilityTest, TimeFormatRaisesToTheNextSecond) {
    const std::pair<float, const char*> cases[] = {
        {0.2f, "00:00:01"}, {0.0f, "00:00:00"}, {59.0f, "00:00:59"}, {59.5f, "00:01:00"},
        {3600.0f, "01:00:00"}, {3661.0f, "01:01:01"}, {360000.0f, "100:00:00"},
    };
    for (auto [time, text] : cases) EXPECT_EQ(Utility::TimeFormat(time), text) << time;
}

// The last part weighs 1, the one before it 10, then 100: "1.2.3" is 100 + 20 + 3. Parts may
// exceed 9, so "1.10" is 10 + 10 = 20. An empty or non-numeric part gives no number.
TEST(UtilityTest, VersionNumberWeightsPartsFromTheLast) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1.2.3", 123}, {"1.10", 20}, {"0.1.0", 10}, {"7", 7}, {"1.x", std::nullopt}, {"", std::nullopt}, {"1..2", std::nullopt},
    };
    for (auto [text, number] : cases) EXPECT_EQ(Utility::ParseVersionNumber(text), number) << text;
}

TEST(UtilityTest, ResizeArrayCopiesThenFills) {
    std::vector<int> input{1, 2, 3};
    EXPECT_EQ(Utility::ResizeArray(input, 5, 0), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(Utility::ResizeArray(input, 2, 0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Utility::ResizeArray(input, -1, 0).empty());
}

TEST(UtilityTest, CurrentTimeSecondCountsFromYearOne) {
    Utility::SetClockForTests([] { return *Corvane::DateTime::FromParts(1970, 1, 1); });
    // 719162 days lie between 1 January of year 1 and 1 January 1970.
    EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeSecond(), 719162.0 * 86400.0);
    // The replaced clock would otherwise outlast this test.
    Utility::SetClockForTests(nullptr);
}

using ExtensionsTest = testsupport::EngineFixture;

TEST_F(ExtensionsTest, FindDeepChildSearchesDepthFirst) {
    auto* root = CreateGameObject("root");
    auto* first = CreateGameObject("first", root->transform());
    auto* grandchild = CreateGameObject("target", first->transform());
    // This one is nearer to the root, so a breadth-first search would return it instead of the
    // grandchild.
    CreateGameObject("target", root->transform());
    EXPECT_EQ(Corvane::ExtensionMethods::FindDeepChild(root->transform(), "target"), grandchild->transform());
    EXPECT_EQ(Corvane::ExtensionMethods::FindDeepChild(root->transform(), "none"), nullptr);
}

TEST_F(ExtensionsTest, SetLayerRecursivelyReachesEveryDescendant) {
    auto* root = CreateGameObject("root");
    auto* leaf = CreateGameObject("leaf", CreateGameObject("mid", root->transform())->transform());
    Corvane::ExtensionMethods::SetLayerRecursively(root, 2);
    EXPECT_EQ(root->layer(), 2);
    EXPECT_EQ(leaf->layer(), 2);
}

TEST(ShuffleTest, PermutesAndRepeatsWithTheSameSeed) {
    std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, b = a;
    Random::InitState(42);
    Corvane::ExtensionMethods::Shuffle(a);
    // Shuffle draws from the shared generator; without this second reset b would continue the
    // sequence and get another order.
    Random::InitState(42);
    Corvane::ExtensionMethods::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
}

using DelayTest = testsupport::EngineFixture;

TEST_F(DelayTest, DelayedActionWaitsGameTime) {
    struct Host : Behaviour {};
    auto* host = CreateGameObject("host")->AddComponent<Host>();
    int calls = 0;
    host->StartRoutine(Utility::CRDelayFunction(0.5f, [&calls] { ++calls; }));
    // At scale 0 the 60 frames add no game time, so the delay does not advance.
    Time::SetTimeScale(0);
    Tick(60);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    Tick(30);
    EXPECT_EQ(calls, 1);
    // An empty action with no delay must run through without being called.
    host->StartRoutine(Utility::CRDelayFunction(0, nullptr));
    Tick(2);
}

}  // namespace
