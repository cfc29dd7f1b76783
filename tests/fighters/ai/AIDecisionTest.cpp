/*
 * Tests the brain's choices as plain functions, with made-up levels and situations and no fighters
 * or frames. The first test uses certain rolls to pin down which rule wins in each situation; the
 * second makes thousands of rolls and compares the counts with the rates. Both seed the engine's
 * shared random stream first, so results repeat.
 */
#include "fighters/ai/AIDecision.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using T = TaskIndex;

// Rates of 0 and 100 make every roll certain, whatever the seed.
ConfigAIRecord Quiet() {
    ConfigAIRecord r;
    r.melee_range = 20;
    return r;
}

TEST(AIDecision, NewTaskByDistanceKiAndPowerLevels) {
    struct Case {
        std::string name;
        float distance;
        float ki;
        bool maxKi, lastLevel, opponentLastLevel;
        std::function<void(ConfigAIRecord&)> rates;
        T expected;
    };
    auto none = [](ConfigAIRecord&) {};
    // Several rows set more than one rate to show the order of the rules. Too little KI when far
    // beats a sure melee roll, melee beats the skills, and the normal skill beats the ultimate. A
    // distance equal to the melee range of 20 counts as near, so 10 KI does not lead to charging
    // there.
    const std::vector<Case> cases = {
        {"near, nothing likely", 10, 50, false, false, false, none, T::None},
        {"on the melee edge counts as near", 20, 10, false, false, false, none, T::None},
        {"far with little KI charges first", 30, 29, false, false, false, [](auto& r) { r.melee_rate = 100; }, T::WantToChargeEnergy},
        {"far, charge roll", 30, 50, false, false, false, [](auto& r) { r.charge_rate = 100; }, T::WantToChargeEnergy},
        {"far with a full pool skips the charge roll", 30, 100, true, true, false, [](auto& r) { r.charge_rate = 100; }, T::None},
        {"far, transform roll", 30, 50, false, false, false, [](auto& r) { r.transorm_rate = 100; }, T::WantToTransform},
        {"far, transform roll at the last level", 30, 50, false, true, false, [](auto& r) { r.transorm_rate = 100; }, T::None},
        {"full pool, opponent at its last level", 10, 100, true, false, true, none, T::WantToTransform},
        {"full pool at the last level never transforms", 10, 100, true, true, true, [](auto& r) { r.transorm_rate = 100; }, T::None},
        {"full pool, transform roll", 10, 100, true, false, false, [](auto& r) { r.transorm_rate = 100; }, T::WantToTransform},
        {"near, melee combo", 10, 50, false, false, false, [](auto& r) { r.melee_rate = 100; r.atk_combo_rate = 100; }, T::WantToAtk},
        {"near, melee strong", 10, 50, false, false, false, [](auto& r) { r.melee_rate = 100; r.atk_strong_rate = 100; }, T::WantToStrongAtk},
        {"near, melee rest is counter", 10, 50, false, false, false, [](auto& r) { r.melee_rate = 100; }, T::WantToCounter},
        {"near never throws", 10, 50, false, false, false, [](auto& r) { r.normal_skill_rate = 100; r.super_skill_rate = 100; }, T::None},
        {"far, normal skill", 30, 50, false, false, false, [](auto& r) { r.normal_skill_rate = 100; r.super_skill_rate = 100; }, T::WantToNormalMove},
        {"far, ultimate", 30, 50, false, false, false, [](auto& r) { r.super_skill_rate = 100; }, T::WantToUltimateMove},
        {"far, melee before skills", 30, 50, false, false, false, [](auto& r) { r.melee_rate = 100; r.atk_combo_rate = 100; r.normal_skill_rate = 100; }, T::WantToAtk},
    };
    for (const auto& c : cases) {
        ConfigAIRecord level = Quiet();
        c.rates(level);
        // The result must be the same under every seed; a difference would mean that some roll was
        // not certain.
        for (unsigned seed : {1u, 7u, 99u}) {
            engine::Random::InitState(seed);
            AISituation s{c.distance, c.ki, c.maxKi, c.lastLevel, c.opponentLastLevel};
            EXPECT_EQ(AIDecision::ChooseNewTask(level, s), c.expected) << c.name << " seed " << seed;
        }
    }
}

TEST(AIDecision, RollsFollowTheirRates) {
    engine::Random::InitState(5);
    ConfigAIRecord level;
    // Rates of 50 and 30 leave 20 percent for the counter, which has no rate of its own.
    level.atk_combo_rate = 50;
    level.atk_strong_rate = 30;
    int hits = 0, atk = 0, strong = 0, counter = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // The bool adds 1 for each success, so about 1000 of 4000 rolls are expected at 25
        // percent.
        hits += AIDecision::WillActive(25);
        switch (AIDecision::ChooseMeleeTask(level)) {
        case T::WantToAtk: ++atk; break;
        case T::WantToStrongAtk: ++strong; break;
        default: ++counter;
        }
    }
    // The slack is 160 counts, about five standard deviations even for the 50 percent roll, so
    // only a wrong rate should fall outside it.
    EXPECT_NEAR(hits, n / 4, n / 25);
    EXPECT_NEAR(atk, n / 2, n / 25);
    EXPECT_NEAR(strong, n * 3 / 10, n / 25);
    EXPECT_NEAR(counter, n / 5, n / 25);
    // The two ends have to be exact, since other tests rely on 0 and 100 being certain.
    EXPECT_FALSE(AIDecision::WillActive(0));
    EXPECT_TRUE(AIDecision::WillActive(100));
}

}  // namespace
