#include "fighters/HitRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using S = StateID;

HitData Hit(HitType type, bool canCounter = true, bool canBreakBlock = false) {
    HitData hit;
    hit.hitType = type;
    hit.canCounter = canCounter;
    hit.canBreakBlock = canBreakBlock;
    return hit;
}

TEST(HitRules, DamageRoundsHalvesToEven) {
    struct Case {
        int dame;
        float attacker, global;
        int taken;
    };
    const std::vector<Case> cases = {
        {25, 0.2f, 2, 10},  // the computer's lowered multiplier late in a match
        {5, 0.5f, 1, 2},    // 2.5
        {7, 0.5f, 1, 4},    // 3.5
        {3, 0.5f, 1, 2},    // 1.5
        {1, 0.5f, 1, 0},    // 0.5
        {120, 1, 3, 360},
        {0, 1, 4, 0},
        {2000000000, 1, 4, std::numeric_limits<int>::max()},  // saturates instead of overflowing
        {10, std::numeric_limits<float>::quiet_NaN(), 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitRules::DamageTaken(c.dame, c.attacker, c.global), c.taken) << c.dame << " x " << c.attacker << " x " << c.global;
}

TEST(HitRules, VictimReactionByStateTypeAndCounter) {
    struct Case {
        S victim;
        bool canCounterAtk;
        HitData hit;
        HitReaction reaction;
    };
    const std::vector<Case> cases = {
        {S::IdleStateID, false, Hit(HitType::Normal), HitReaction::HitNormal},
        {S::IdleStateID, false, Hit(HitType::Hard), HitReaction::HitHard},
        {S::IdleStateID, false, Hit(HitType::Broken), HitReaction::HitNormal},
        // Blocking stops Normal and Hard, even a block-breaking hit; Broken goes through.
        {S::BlockStateID, false, Hit(HitType::Normal), HitReaction::Blocked},
        {S::BlockStateID, false, Hit(HitType::Hard, true, true), HitReaction::Blocked},
        {S::BlockStateID, false, Hit(HitType::Broken), HitReaction::HitNormal},
        // The counter answers only a counterable hit while its window is open.
        {S::CounterStateID, true, Hit(HitType::Normal), HitReaction::Countered},
        {S::CounterStateID, true, Hit(HitType::Hard), HitReaction::Countered},
        {S::CounterStateID, true, Hit(HitType::Hard, false), HitReaction::HitHard},
        {S::CounterStateID, false, Hit(HitType::Normal), HitReaction::HitNormal},
        {S::CounterStateID, true, Hit(HitType::Broken), HitReaction::HitNormal},
        {S::IdleStateID, true, Hit(HitType::Normal), HitReaction::HitNormal},  // the flag alone is not the state
        // A fighter leaving as an assist takes nothing, not even a Broken hit.
        {S::AssitJumpOutID, false, Hit(HitType::Broken), HitReaction::Ignored},
        {S::AssitJumpInID, false, Hit(HitType::Hard), HitReaction::HitHard},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(HitRules::VictimReaction(c.victim, c.canCounterAtk, c.hit), c.reaction) << "case " << i;
    }
}

TEST(HitRules, AttackerFeedbackByBothStates) {
    struct Case {
        S attacker, victim;
        bool canCounterAtk;
        HitData hit;
        AttackerFeedback feedback;
    };
    const std::vector<Case> cases = {
        {S::AtkComboStateID, S::IdleStateID, false, Hit(HitType::Normal), AttackerFeedback::Landed},
        {S::AtkComboStateID, S::BlockStateID, false, Hit(HitType::Normal), AttackerFeedback::Blocked},
        {S::AtkComboStateID, S::BlockStateID, false, Hit(HitType::Normal, true, true), AttackerFeedback::Landed},
        // A Broken hit on a blocker still shows as blocked to the attacker, though it damages.
        {S::AtkComboStateID, S::BlockStateID, false, Hit(HitType::Broken), AttackerFeedback::Blocked},
        {S::AtkComboStateID, S::CounterStateID, true, Hit(HitType::Normal), AttackerFeedback::Countered},
        {S::AtkComboStateID, S::CounterStateID, true, Hit(HitType::Normal, false), AttackerFeedback::Landed},
        {S::AtkComboStateID, S::CounterStateID, false, Hit(HitType::Normal), AttackerFeedback::Landed},
        // A super attack does not land on a fighter in a combo; other states' hits do.
        {S::SuperSkillStateID, S::AtkComboStateID, false, Hit(HitType::Hard), AttackerFeedback::Dropped},
        {S::SuperSkillStateID, S::IdleStateID, false, Hit(HitType::Hard), AttackerFeedback::Landed},
        {S::CounterStateID, S::AtkComboStateID, false, Hit(HitType::Hard), AttackerFeedback::Landed},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(HitRules::AttackerSide(c.attacker, c.victim, c.canCounterAtk, c.hit), c.feedback) << "case " << i;
    }
}

TEST(HitRules, ArmedAndLandingHitIndices) {
    using I = HitDataIndexName;
    EXPECT_EQ(HitRules::AnimationEventIndex(S::CounterStateID), I::COUNTER_ATK);
    EXPECT_EQ(HitRules::AnimationEventIndex(S::AtkComboStateID), I::ATK_COMBO_1);
    EXPECT_EQ(HitRules::AnimationEventIndex(S::SuperSkillStateID), I::ATK_COMBO_1);

    struct Case {
        I armed;
        S state;
        int comboIndex;
        I landing;
    };
    const std::vector<Case> cases = {
        {I::ATK_COMBO_1, S::AtkComboStateID, 2, I::ATK_COMBO_3},  // whatever the step's animation armed
        {I::ATK_COMBO_4, S::AtkComboStateID, 0, I::ATK_COMBO_1},
        {I::ATK_COMBO_2, S::AtkComboStateID, 3, I::ATK_COMBO_4},
        {I::DASH_ATK, S::AtkComboStateID, 1, I::DASH_ATK},
        {I::ATK_COMBO_1, S::SuperSkillStateID, 3, I::ATK_COMBO_1},
        {I::COUNTER_ATK, S::CounterStateID, 0, I::COUNTER_ATK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitRules::LandingIndex(c.armed, c.state, c.comboIndex), c.landing) << static_cast<int>(c.armed);
}

TEST(HitRules, AttackBoxReachesPastTheHitPointAndKeepsItsNearEdge) {
    struct Case {
        float fighterX, hitPointX;
        bool weapon, dash;
        float width, offset;
    };
    const std::vector<Case> cases = {
        {100, 130, false, false, 30.5f, 15.25f},  // wide enough already
        {100, 70, false, false, 30.5f, 15.25f},   // facing left: the offset still points forward
        {100, 130, true, false, 30.5f, 15.25f},   // a wide box is not widened for a weapon either
        {0, 6, false, false, 18, 9},              // 6.5 grows to 18
        {0, 6, true, false, 50, 25},              // a weapon fighter's to 50
        {0, -6, false, false, 18, 9},
        {0, 6, false, true, 25.2f, 12.6f},        // a dash attack reaches 40% further
        {0, 0, false, false, 18, 9},
    };
    for (const auto& c : cases) {
        AttackBoxSpan box = HitRules::AttackBox(c.fighterX, c.hitPointX, c.weapon, c.dash);
        EXPECT_NEAR(box.width, c.width, 1e-4) << c.fighterX << " -> " << c.hitPointX;
        EXPECT_NEAR(box.offset, c.offset, 1e-4) << c.fighterX << " -> " << c.hitPointX;
        EXPECT_NEAR(box.offset, box.width / 2, 1e-4);  // the near edge stays at the fighter
    }
}

}  // namespace
