// The shipped fighters' timed areas, balls and rush strikes, each fired by its own state at a standing
// opponent: the move lands and ends, and nothing is logged as an error.

#include "SkillFloor.h"

#include "engine/resources/Resources.h"

#include <string>

namespace {

using S = StateID;

struct Move {
    const char* level;
    bool ultimate;  // else the super attack
};

class ShippedMovesTest : public skilltest::SkillFloor, public ::testing::WithParamInterface<Move> {
protected:
    void SetUp() override { StartWith(ShippedLevels({GetParam().level}), ShippedLevels({"Astra_1"})); }
    void TearDown() override { engine::Resources::ClearCache(); }
};

TEST_P(ShippedMovesTest, MoveLandsOnAStandingOpponentAndEnds) {
    const Move& move = GetParam();
    playerInfo->TotalKI = 1000;
    player->ChangeState(move.ultimate ? static_cast<BasicState*>(player->ultimateSkillState) : player->superSkillState);
    int hp = HP(npc);
    S state = State(player);
    ASSERT_TRUE(TickUntil([&] { return State(player) != state; }, 8 * 60)) << "the move ends";
    Tick(120);  // what the move left behind plays out
    EXPECT_LT(HP(npc), hp) << "and it hit";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMovesTest,
                         ::testing::Values(Move{"Aren_3", true}, Move{"Lyss_2", true}, Move{"Drummon_1", true},
                                           Move{"Astra_2", true}, Move{"Aren_2", true}, Move{"Crag_2", true},
                                           Move{"Lio_1", true}, Move{"Gorm_1", true}, Move{"Bastion_2", true},
                                           Move{"Aren_1", false}, Move{"Brakka_1", false}, Move{"AuroraVale_1", false},
                                           Move{"FrostWarden_1", false}),
                         [](const ::testing::TestParamInfo<Move>& info) { return std::string(info.param.level); });

}  // namespace
