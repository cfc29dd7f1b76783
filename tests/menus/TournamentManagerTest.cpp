// The tournament bracket: the draw, the rounds and the saved record, on the real fighter table.

#include "menus/MenuSceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/TournamentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using Team = TournamentManager::Team;

// The tests draw and play on this one shared instance, so whatever a test leaves in it would still
// be there for the next. Assigning a fresh TournamentManager to the reference replaces its
// contents, not the object, which is how the tests start over.
TournamentManager& Tour() { return TournamentManager::I(); }

// Warnings about the tournament record, counted while it lives.
class RecordWarnings {
public:
    RecordWarnings() {
        // The listener holds the address of this object, so the counter has to stay where it was
        // constructed; a copy would not see the counts.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            // The text filter leaves out warnings from other systems, which would otherwise spoil
            // the exact counts the tests expect.
            if (level == engine::LogLevel::Warning && text.starts_with("Tournament")) ++count;
        });
    }
    int count = 0;

private:
    // Members are destroyed in reverse order, so the handle goes before the counter its listener
    // writes to.
    engine::Log::ListenerHandle listener_;
};

// Another roster for one test; the real one comes back after.
class Roster {
public:
    // The member initialiser copies the shared list before the body overwrites it. The destructor
    // puts the copy back even when a failed ASSERT returns from the test early.
    explicit Roster(std::vector<int> ids) : saved_(ConfigDataManager::availableFighters) { ConfigDataManager::availableFighters = std::move(ids); }
    ~Roster() { ConfigDataManager::availableFighters = saved_; }

private:
    std::vector<int> saved_;
};

class TournamentManagerTest : public testsupport::MenuSceneFixture {
protected:
    // GoogleTest calls this after a fatal failure too, so a test that stops halfway leaves no
    // running tournament behind.
    void TearDown() override { Tour() = TournamentManager(); }

    static std::vector<int> Stage(int k) { return Tour().GetRoundFighters(k); }
    // Team t sits in slots 2t and 2t + 1 of its stage, so team 1 is slots 2 and 3. The index is
    // not checked: the caller must keep it below half the stage's slot count.
    static Team TeamAt(int stage, int team) {
        std::vector<int> ids = Stage(stage);
        return {ids[static_cast<std::size_t>(2 * team)], ids[static_cast<std::size_t>(2 * team + 1)]};
    }
    // The record as saved, read back: a bracket the game wrote must load without a fault.
    static std::string Reloaded() {
        std::string fault;
        // Only the fault text matters here, so the parsed record is dropped. The text goes through
        // the same dump that a save would hold, and an empty result means the parser had no
        // objection.
        TournamentManager::ParseSaveData(Tour().GetData().dump(), &fault);
        return fault;
    }
};

TEST_F(TournamentManagerTest, TheSeededDrawFillsFifteenTeamsWithThirtyOtherDistinctFighters) {
    // The difficulty has to be set before the draw, because the record takes it over on entry and
    // is compared with HARD below.
    GameData::I().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::HARD);
    const std::vector<int>& roster = ConfigDataManager::availableFighters;
    // Thirty distinct opponents plus the player's two need a roster of at least 32; with fewer,
    // fighters would have to repeat and the count below could not hold.
    ASSERT_GE(roster.size(), 32u);
    for (std::uint32_t seed : {7u, 20261227u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        ASSERT_TRUE(Tour().EnterTournament({4, 9}));
        std::vector<int> first = Stage(0);
        ASSERT_EQ(first.size(), 32u);
        EXPECT_EQ(TeamAt(0, 0), (Team{4, 9}));
        // Starting at slot 2 skips the player's pair. The remaining 30 slots go into a set, so a
        // single repeated fighter would bring its size down to 29.
        std::set<int> others(first.begin() + 2, first.end());
        EXPECT_EQ(others.size(), 30u) << "every other fighter stands once";
        EXPECT_FALSE(others.count(4) || others.count(9)) << "the player's fighters stand only in the player's team";
        for (int id : others) EXPECT_NE(std::find(roster.begin(), roster.end(), id), roster.end()) << id;
        // Stages that are not yet decided hold -1 in every slot. That differs from a manager
        // outside a tournament, whose slots are 0.
        for (int k = 1; k < TournamentManager::EndRound; ++k)
            EXPECT_EQ(Stage(k), std::vector<int>(static_cast<std::size_t>(TournamentManager::StageSlots(k)), -1));
        EXPECT_EQ(Tour().Data().CurrentRound, 0);
        EXPECT_EQ(Tour().Data().CurrentDifficult, GameDifficult::HARD);
        EXPECT_EQ(Tour().GetOpponent(), TeamAt(0, 1));
        EXPECT_EQ(Reloaded(), "");
    }
}

// The draw needs at least two fighters besides the player's. With {0, 2, 5, 6} and the pair {0,
// 2}, only 5 and 6 are left, so every other team is those two in some order; with {0, 2, 5} no
// second fighter exists and entry is refused.
TEST_F(TournamentManagerTest, SmallRostersRepeatFightersAcrossTeamsButNeverWithinOneOrRefuseTheDraw) {
    struct Case {
        const char* name;
        std::vector<int> roster;
        bool drawn;
    };
    const std::vector<Case> cases{
        {"two others: every team is the same pair", {0, 2, 5, 6}, true},
        {"three others: a second pick often finds only the team's first", {0, 2, 5, 6, 7}, true},
        {"one other", {0, 2, 5}, false},
        {"one other, the player's second not in the roster", {0, 5}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Roster roster(c.roster);
        // Several seeds are tried because a second pick that lands on the team's first fighter
        // depends on the random numbers; one seed might never get there.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            // Without a fresh manager, a tournament entered under the previous seed would still be
            // running and the check on IsInTournament would prove nothing.
            Tour() = TournamentManager();
            engine::Random::InitState(seed);
            ASSERT_EQ(Tour().EnterTournament({0, 2}), c.drawn);
            EXPECT_EQ(Tour().IsInTournament(), c.drawn);
            if (!c.drawn) continue;
            // Team 0 is the player's own pair, so the check on foreign fighters starts at team 1.
            for (int t = 1; t < TournamentManager::MaxParticipation; ++t) {
                Team team = TeamAt(0, t);
                EXPECT_NE(team[0], team[1]) << "team " << t;
                for (int id : team) EXPECT_TRUE(id != 0 && id != 2 && id >= 5) << "team " << t << " has " << id;
            }
        }
    }
}

// The full roster is in place here, so the refusal comes from the ids alone. The bad id is tried
// in both positions, -1 first and 999 second, and neither attempt may leave a tournament running.
TEST_F(TournamentManagerTest, TheDrawNeedsTwoFightersOfThePlayer) {
    EXPECT_FALSE(Tour().EnterTournament({-1, 2}));
    EXPECT_FALSE(Tour().EnterTournament({0, 999}));
    EXPECT_FALSE(Tour().IsInTournament());
}

TEST_F(TournamentManagerTest, MatchResultsAdvanceOneRoundPerWinAndALossDecidesEverything) {
    struct Case {
        const char* name;
        std::vector<bool> results;
        // Round 4 means decided, whether by the cup or by a loss; playerWins and champion tell the
        // two apart.
        int round;
        int playerWins;  // stages past 0 that hold the player's team
        bool champion;
    };
    const std::vector<Case> cases{
        {"no match yet", {}, 0, 0, false},
        {"one win", {true}, 1, 1, false},
        {"three wins", {true, true, true}, 3, 3, false},
        {"four wins: the cup", {true, true, true, true}, 4, 4, true},
        {"a loss in round 1 decides all", {false}, 4, 0, false},
        {"a loss in the final", {true, true, true, false}, 4, 3, false},
        {"a call after the cup does nothing", {true, true, true, true, true, false}, 4, 4, true},
        {"a call after a loss does nothing", {false, true, true}, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tour() = TournamentManager();
        engine::Random::InitState(99);
        ASSERT_TRUE(Tour().EnterTournament({0, 2}));
        // The opponent is read before any result is reported, since GetOpponent follows the
        // current round and is empty once everything is decided.
        Team opponent = *Tour().GetOpponent();
        std::vector<std::vector<int>> atEnd;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            // The bracket is copied once, just before the first call that comes after the
            // decision. For {false, true, true} that is at i = 1; at i = 2 the copy is no longer
            // empty and is kept. Cases that end with the deciding match take no copy, and the
            // comparison further down then has nothing to run over.
            if (Tour().Data().CurrentRound == TournamentManager::kDecidedRound && atEnd.empty())
                for (int k = 0; k < TournamentManager::EndRound; ++k) atEnd.push_back(Stage(k));
            Tour().OnMatchResult(c.results[i]);
        }
        EXPECT_EQ(Tour().Data().CurrentRound, c.round);
        int wins = 0;
        // The winner of the player's match moves to the head of the next stage, so counting the
        // stages headed by {0, 2} counts the wins. Three wins and a lost final give stages 1, 2
        // and 3, but not 4.
        for (int k = 1; k < TournamentManager::EndRound; ++k) wins += TeamAt(k, 0) == Team{0, 2} ? 1 : 0;
        EXPECT_EQ(wins, c.playerWins);
        EXPECT_EQ(Tour().CanClaimReward(), c.champion);
        EXPECT_EQ(Tour().GetOpponent().has_value(), c.round < TournamentManager::kDecidedRound);
        // A round past 0 without a win can only mean that the first match was lost.
        if (c.round > 0 && c.playerWins == 0) {
            EXPECT_EQ(TeamAt(1, 0), opponent) << "the player's round-0 opponent goes on";
        }
        // The current round's stage is already filled, hence the <=. After one win stages 0 and 1
        // hold fighters and 2 to 4 still hold -1; after a loss the round jumps to 4, so no stage
        // may stay open.
        for (int k = 0; k <= c.round; ++k)
            for (int id : Stage(k)) EXPECT_GE(id, 0) << "stage " << k << " decided";
        for (int k = c.round + 1; k < TournamentManager::EndRound; ++k)
            for (int id : Stage(k)) EXPECT_EQ(id, -1) << "stage " << k << " open";
        for (std::size_t k = 0; k < atEnd.size(); ++k) EXPECT_EQ(Stage(static_cast<int>(k)), atEnd[k]) << "stage " << k;
        EXPECT_EQ(Reloaded(), "") << "each winner comes from its own match";
    }
}

TEST_F(TournamentManagerTest, ResultsOutsideATournamentChangeNothing) {
    Tour().OnMatchResult(true);
    EXPECT_EQ(Tour().Data().CurrentRound, 0);
    // The slots are 0 and not -1 because no draw has taken place. Since 0 is also a real fighter's
    // id, slot values alone can't tell whether a tournament runs.
    EXPECT_EQ(Stage(1), std::vector<int>(16, 0));
    EXPECT_FALSE(Tour().GetOpponent());
}

TEST_F(TournamentManagerTest, ClaimingEndsTheTournamentAndPaysOnlyAChampionWithARewardAtItsDifficulty) {
    // The shared mode table, whose tournament rewards one case takes away.
    auto modes = engine::Resources::Load<ConfigGameModes>(GlobalInfo::ConfigGameModePath);
    ASSERT_TRUE(modes);
    // This is a reference into the shared table, so assigning to it in the cases changes what
    // ClaimReward finds.
    std::vector<RewardData>& rewards = modes->Modes[static_cast<std::size_t>(GameMode::TOURNAMENT)].Rewards;
    const std::vector<RewardData> shipped = rewards;
    // The destructor restores the rewards even if an ASSERT leaves the test early. It is declared
    // after the copy it reads from, so it runs while that copy still exists.
    struct Restore {
        std::vector<RewardData>& rewards;
        const std::vector<RewardData>& shipped;
        ~Restore() { rewards = shipped; }
    } restore{rewards, shipped};
    struct Case {
        const char* name;
        std::vector<bool> results;
        bool withRewards;
        bool granted;
    };
    const std::vector<Case> cases{
        {"champion", {true, true, true, true}, true, true},
        {"champion, no reward at the difficulty", {true, true, true, true}, false, false},
        {"lost", {true, false}, true, false},
        {"still playing", {true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewards = c.withRewards ? shipped : std::vector<RewardData>{};
        Tour() = TournamentManager();
        // The payout checked below belongs to EASY, and the record takes its difficulty on entry,
        // so this has to come before EnterTournament.
        GameData::I().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::EASY);
        ASSERT_TRUE(Tour().EnterTournament({0, 2}));
        for (bool win : c.results) Tour().OnMatchResult(win);
        // Read after the matches, so that the difference covers the claim alone.
        int gold = GameData::I().GetSoftCurrency();
        bool called = false;
        EXPECT_EQ(Tour().ClaimReward([&called] { called = true; }), c.granted);
        Tick(2);
        // Holds for refused claims too: claiming after one win gives up the running tournament
        // without a reward.
        EXPECT_FALSE(Tour().IsInTournament());
        EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, c.granted ? 1000 : 0);
        EXPECT_FALSE(called) << "the callback waits for the reward popup, or is the caller's to run";
        // The popup opens only for a granted claim and has to go before the next case starts on
        // the same canvas.
        if (c.granted) Corvane::UI::CanvasManager::I()->Pop(GlobalInfo::UIPopupReward);
    }
}

TEST_F(TournamentManagerTest, TheRecordIsSavedInItsFieldOrderAndLoadsBack) {
    engine::Random::InitState(5);
    ASSERT_TRUE(Tour().EnterTournament({0, 2}));
    Tour().OnMatchResult(true);
    // The ordered type keeps keys in the order they were written; plain nlohmann::json sorts them
    // by name, which would hide a change in the field order.
    nlohmann::ordered_json saved = Tour().GetData();
    std::vector<std::string> keys;
    for (const auto& item : saved.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"SAVE_VERSION", "PlayerFighterIds", "CurrentRound", "RoundResult", "CurrentDifficult"}));
    EXPECT_EQ(saved["RoundResult"][1]["Data"].size(), 16u);

    // A second manager takes the text, so the shared one can't lend it any state and equality
    // means the record carried everything.
    TournamentManager loaded;
    loaded.SetData(saved.dump());
    EXPECT_EQ(loaded.GetData(), saved);
    EXPECT_TRUE(loaded.DataChanged());
}

TEST_F(TournamentManagerTest, BadOrOldRecordsLoadOutOfTheTournamentWithOneLogLine) {
    engine::Random::InitState(5);
    ASSERT_TRUE(Tour().EnterTournament({0, 2}));
    // One win puts the record in round 1, where the opponent is team 1 of stage 1. That is why the
    // "undecided opponent" case sets slot 2 of that stage to -1.
    Tour().OnMatchResult(true);
    const nlohmann::json running = Tour().GetData();
    // Every call edits its own copy of the running record, so a case has just one defect and the
    // cases don't build on each other.
    auto edited = [&running](auto change) {
        nlohmann::json j = running;
        change(j);
        return j.dump();
    };
    struct Case {
        const char* name;
        std::string text;
        bool inTournament;
        // Empty text and an older version are dropped silently; a record that is damaged gets
        // exactly one line.
        int warnings;
    };
    const std::vector<Case> cases{
        {"nothing saved", "", false, 0},
        {"the running record", running.dump(), true, 0},
        {"version 3", edited([](auto& j) { j["SAVE_VERSION"] = 3; }), false, 0},
        {"saved as {} before the bracket existed", "{}", false, 1},
        {"not JSON", "{\"SAVE_VERSION\": 4,", false, 1},
        {"a list", "[1, 2]", false, 1},
        {"stages missing", edited([](auto& j) { j.erase("RoundResult"); }), false, 1},
        {"four stages", edited([](auto& j) { j["RoundResult"].erase(4); }), false, 1},
        {"a short stage", edited([](auto& j) { j["RoundResult"][2]["Data"].erase(0); }), false, 1},
        {"round 5", edited([](auto& j) { j["CurrentRound"] = 5; }), false, 1},
        {"round -1", edited([](auto& j) { j["CurrentRound"] = -1; }), false, 1},
        {"the player not at the head", edited([](auto& j) { std::swap(j["RoundResult"][0]["Data"][0], j["RoundResult"][0]["Data"][2]); }), false, 1},
        {"an unknown fighter", edited([](auto& j) { j["RoundResult"][0]["Data"][5] = 999; }), false, 1},
        {"an unknown player fighter", edited([](auto& j) { j["PlayerFighterIds"][1] = 999; }), false, 1},
        {"an undecided opponent", edited([](auto& j) { j["RoundResult"][1]["Data"][2] = -1; }), false, 1},
        {"a round number as text", edited([](auto& j) { j["CurrentRound"] = "1"; }), false, 1},
        {"ids as text", edited([](auto& j) { j["PlayerFighterIds"] = "0,2"; }), false, 1},
        {"a stage without its list", edited([](auto& j) { j["RoundResult"][0] = 3; }), false, 1},
        {"an unknown difficulty", edited([](auto& j) { j["CurrentDifficult"] = 7; }), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordWarnings warnings;
        TournamentManager loaded;
        loaded.SetData(c.text);
        EXPECT_EQ(warnings.count, c.warnings);
        EXPECT_EQ(loaded.IsInTournament(), c.inTournament);
        // The version is the current one after every load, also when the text carried version 3 or
        // could not be read.
        EXPECT_EQ(loaded.Data().SAVE_VERSION, TournamentManager::CURRENT_SAVE_VERSION);
        EXPECT_TRUE(loaded.DataChanged());
        if (c.inTournament) continue;
        EXPECT_FALSE(loaded.GetOpponent()) << "never a fight outside the tournament";
        // A rejected record leaves nothing behind: all stages are back to zeros, as in a manager
        // that never entered a tournament.
        for (int k = 0; k < TournamentManager::EndRound; ++k)
            EXPECT_EQ(loaded.GetRoundFighters(k), std::vector<int>(static_cast<std::size_t>(TournamentManager::StageSlots(k)), 0));
    }
}

}  // namespace
