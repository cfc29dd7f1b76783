// The slot walk of fighter selection, without a screen.

#include "menus/TeamPick.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Fighters 0, 2 and 4 are owned; 3 and 5 are locked.
const std::set<int> kOwned{0, 2, 4};
bool Owned(int id) { return kOwned.count(id) > 0; }

// Focusing puts the fighter into the current slot at once, before it is confirmed. Each test
// therefore starts with fighter 0 in slot 0.
TeamPick Begin(bool freeTries = true) {
    TeamPick pick;
    pick.Begin({0, 2, 4}, freeTries);
    pick.Focus(pick.NextFocus());
    return pick;
}

TEST(TeamPickTest, TheWalkFillsSlotZeroThenOneAndBackWalksOneSlotAtATime) {
    TeamPick pick = Begin();
    EXPECT_EQ(pick.Slots(), (std::array<int, 4>{0, -1, -1, -1}));
    // Select confirms the focused fighter, moves to the next slot and focuses the next one on
    // offer, whose id it returns.
    EXPECT_EQ(pick.Select(Owned), 2) << "the next owned fighter is focused";
    EXPECT_EQ(pick.CurrentSlot(), 1);
    EXPECT_EQ(pick.Slots(), (std::array<int, 4>{0, 2, -1, -1}));
    // Fighter 2 is still on offer because it is only focused; fighter 0 was confirmed and is gone.
    EXPECT_EQ(pick.Available(), (std::vector<int>{2, 4}));

    // Undo empties slot 1 and brings fighter 0 back into focus in slot 0.
    EXPECT_TRUE(pick.Undo(Owned)) << "back from slot 1";
    EXPECT_EQ(pick.CurrentSlot(), 0);
    EXPECT_EQ(pick.Slots(), (std::array<int, 4>{0, -1, -1, -1}));
    EXPECT_FALSE(pick.Undo(Owned)) << "back from slot 0 leaves the screen";
    EXPECT_EQ(pick.FocusedId(), 0);
    EXPECT_EQ(pick.Available(), (std::vector<int>{2, 4})) << "a picked fighter is not offered again in this visit";
}

TEST(TeamPickTest, OneFreeTryPerTeamAndUndoGivesItBack) {
    struct Case {
        const char* name;
        bool freeTries;
        int first;  // focused in slot 0 before the pick
        bool offeredInSlotOne;
    };
    // Fighter 3 is not owned, so picking it uses up the try. Fighter 0 is owned and leaves it for
    // slot 1.
    for (const Case& c : {Case{"a tried fighter in slot 0 spends the team's try", true, 3, false},
                          Case{"an owned fighter in slot 0 keeps it", true, 0, true},
                          Case{"no tries in this visit", false, 0, false}}) {
        SCOPED_TRACE(c.name);
        TeamPick pick = Begin(c.freeTries);
        pick.Focus(c.first);
        pick.Select(Owned);
        EXPECT_EQ(pick.OffersFreeTry(), c.offeredInSlotOne);
        pick.Undo(Owned);
        EXPECT_EQ(pick.OffersFreeTry(), c.freeTries) << "undoing slot 0 gives the try back, without a new video";
    }
}

TEST(TeamPickTest, WithNothingLeftToFocusTheSlotStaysEmpty) {
    TeamPick pick;
    // With a single fighter, confirming it still moves on to slot 1, but there is nobody left to
    // put there. The second Select then changes nothing, so the walk stays at slot 1.
    pick.Begin({0}, true);
    pick.Focus(pick.NextFocus());
    EXPECT_EQ(pick.Select(Owned), TeamPick::kEmpty);
    EXPECT_EQ(pick.FocusedId(), TeamPick::kEmpty);
    EXPECT_EQ(pick.Select(Owned), TeamPick::kEmpty) << "an empty slot takes nothing";
    EXPECT_EQ(pick.CurrentSlot(), 1);
}

}  // namespace
