#include "support/TestFloor.h"

#include <gtest/gtest.h>

namespace {

class BaseCharacterTest : public testsupport::TestFloor {};

TEST_F(BaseCharacterTest, SetUpFromTheDefinition) {
    Start();
    for (BaseCharacter* f : {player, npc}) {
        EXPECT_EQ(State(f), StateID::IdleStateID);
        EXPECT_EQ(HP(f), 1000);
        EXPECT_EQ(f->maxHP(), 1000);
        EXPECT_FLOAT_EQ(KI(f), 50);
        EXPECT_TRUE(f->Animator());
        EXPECT_EQ(f->mHitObjectList.size(), 3u);
    }
    EXPECT_TRUE(player->isFacingRight);
    EXPECT_FALSE(npc->isFacingRight);
    EXPECT_EQ(player->bodyTrans()->localScale().x, 1);
    EXPECT_EQ(npc->bodyTrans()->localScale().x, -1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
