// Each shipped fighter with a rope, vanishing or snow-throwing move against its own mirror image on the test
// floor: both keep firing their super attack and their ultimate move in turn until one of them is knocked
// out, and nothing is logged as an error on the way.

#include "SkillFloor.h"

#include "engine/resources/Resources.h"

#include <string>

namespace {

using S = StateID;

class StrikeMirrorMatch : public skilltest::SkillFloor, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { StartWith(ShippedLevels({GetParam()}), ShippedLevels({GetParam()})); }
    void TearDown() override { engine::Resources::ClearCache(); }

    // An idle fighter fires its next special move, with the KI for it.
    void FireWhenIdle(BaseCharacter* fighter, bool& ultimateNext) {
        if (State(fighter) != S::IdleStateID) return;
        (fighter == player ? playerInfo : npcInfo)->TotalKI = 1000;
        fighter->ChangeState(ultimateNext ? static_cast<BasicState*>(fighter->ultimateSkillState) : fighter->superSkillState);
        ultimateNext = !ultimateNext;
    }
};

TEST_P(StrikeMirrorMatch, EndsWithAKnockOut) {
    for (BaseCharacter* fighter : {player, npc}) fighter->SetHP(200);
    bool playerUltimate = true, npcUltimate = false;
    ASSERT_TRUE(TickUntil([&] {
        FireWhenIdle(player, playerUltimate);
        FireWhenIdle(npc, npcUltimate);
        return player->isDead() || npc->isDead();
    }, 2 * 60 * 60)) << "HP " << HP(player) << " against " << HP(npc) << ", states " << static_cast<int>(State(player)) << " " << static_cast<int>(State(npc));
    Tick(120);  // what the moves left behind plays out
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shipped, StrikeMirrorMatch,
                         ::testing::Values("Astra_1", "Bastion_3", "Calder_1", "Crag_1", "Drummon_1", "Ilka_1", "Kestrel_2",
                                           "MiraVell_1", "OrinVale_1", "Quill_2", "YunaDask_2", "PaxRoyal_1", "Ravenna_2",
                                           "Tovo_1", "Vex_2", "Lio_3", "Drummon_2", "Garron_3", "Lyss_1", "Rusk_1", "Sable_3",
                                           "Zephra_2", "Calder_3", "Ilka_2", "AuroraVale_1", "FrostWarden_1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
