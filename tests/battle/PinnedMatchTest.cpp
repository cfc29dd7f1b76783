#include "support/MatchDriver.h"

#include "battle/BattleManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using testsupport::MatchDriver;

constexpr int kFiveMinutes = 60 * 60 * 5;
constexpr int kSampleEvery = 30;  // frames

struct PinnedSetup {
    unsigned seed;
    std::array<int, 2> player;
    std::array<int, 2> computer;
};

// Fighters whose moves are all built: Aren and Falk against Brakka and Jett.
constexpr PinnedSetup kPinned{20261227, {0, 11}, {1, 21}};
// Another match of such fighters, on another seed.
constexpr PinnedSetup kOther{99, {20, 31}, {12, 0}};

struct PlayedMatch {
    std::vector<std::uint64_t> samples;
    std::array<bool, 2> hurt{};  // each side lost HP at some point
};

bool Hurt(const std::shared_ptr<BattleInformation>& side) {
    if (!side) return false;
    for (const auto& fighter : side->CharacterList)
        if (fighter && fighter->HP() < fighter->maxHP()) return true;
    return false;
}

// The fight's digest at every sampled frame, the computer playing both sides, from the versus screen to the result.
PlayedMatch PlayWholeMatch(const PinnedSetup& setup) {
    engine::Random::InitState(setup.seed);
    engine::Application app;
    MatchDriver driver(app);
    driver.PilotByComputer();
    EXPECT_TRUE(driver.StartGame());
    driver.PushVersus(setup.player, setup.computer);
    PlayedMatch played;
    while (!driver.ResultPushed() && driver.Frames() < kFiveMinutes) {
        driver.Step();
        if (driver.Frames() % kSampleEvery != 0) continue;
        played.samples.push_back(driver.FightHash());
        if (!BattleManager::IsInstanceValid()) continue;
        played.hurt[0] = played.hurt[0] || Hurt(BattleManager::I()->PlayerInfo);
        played.hurt[1] = played.hurt[1] || Hurt(BattleManager::I()->NPCInfo);
    }
    EXPECT_TRUE(driver.ResultPushed()) << "no result after " << driver.Frames() << " frames";
    return played;
}

std::uint64_t Digest(const std::vector<std::uint64_t>& samples) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint64_t s : samples) hash = (hash ^ s) * 1099511628211ull;
    return hash ^ samples.size();
}

// A change to how fighters move, hit, spend KI or think changes this on purpose: run this test, check that the
// match still plays as it should (tests/battle/WholeMatchTest), and set the pin to the value the failure prints.
constexpr std::uint64_t kPinnedDigest = 0xa0b4d447b707f9d2ull;

TEST(PinnedMatchTest, SeededComputerAgainstComputerMatchPlaysTheSameEveryTime) {
    PlayedMatch played = PlayWholeMatch(kPinned);
    const std::vector<std::uint64_t>& samples = played.samples;
    ASSERT_FALSE(samples.empty());
    // Both sides really fought.
    EXPECT_TRUE(played.hurt[0] && played.hurt[1]);
    EXPECT_EQ(Digest(samples), kPinnedDigest)
        << "the pinned match played differently (" << samples.size() << " samples); if on purpose, set kPinnedDigest to 0x"
        << std::hex << Digest(samples);
}

// Whatever a match leaves behind in the process (singletons, class statics) is reset by the fixtures, so a
// match played after another plays as it does alone.
TEST(PinnedMatchTest, AMatchPlayedAfterAnotherPlaysAsItDidFirst) {
    std::vector<std::uint64_t> first = PlayWholeMatch(kPinned).samples;
    std::vector<std::uint64_t> other = PlayWholeMatch(kOther).samples;
    std::vector<std::uint64_t> again = PlayWholeMatch(kPinned).samples;
    ASSERT_FALSE(first.empty());
    EXPECT_NE(other, first);
    EXPECT_EQ(again, first);
}

}  // namespace
