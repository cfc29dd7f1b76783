/*
 * Runs the tournament bracket: draws the teams, decides the rounds, pays the winner and turns the
 * record into save data and back. RoundResult holds one list of fighter ids per stage, with team t
 * in slots 2t and 2t + 1, and the winner of match m moves on to team m of the next stage. The
 * player's team heads the bracket and is recognised by its first fighter alone. EnterTournament
 * starts a run, OnMatchResult moves it forward and ClaimReward ends it by clearing
 * PlayerFighterIds. A loaded record is checked against these rules before it replaces the current
 * one.
 */
#include "menus/TournamentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Extensions.h"
#include "framework/save/SaveGameManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "game/Saturating.h"

#include <algorithm>

namespace {

using nlohmann::json;
using SaveGameData = TournamentManager::SaveGameData;
using Stages = std::vector<TournamentManager::TournamentRoundResult>;

constexpr const char* kLocation = "TournamentMenu";
constexpr int kCoinSides = 100;

bool IsKnownFighter(int id) {
    if (id < 0) return false;
    const auto& table = ConfigDataManager::configFighter;
    // While no fighter table is loaded, any id from 0 up passes, as there is nothing to check it
    // against.
    return !table || table->GetRecord(id) != nullptr;
}

int TeamFirst(const std::vector<int>& stage, int team) {
    // Team 3 starts at slot 6. Past the end of the stage the answer is -1, the same value an
    // undecided slot holds.
    auto slot = static_cast<std::size_t>(2 * team);
    return slot < stage.size() ? stage[slot] : -1;
}

// Moves both fighters together. The slots are not checked, so both stages must already have their
// full size.
void CopyTeam(const std::vector<int>& from, int fromTeam, std::vector<int>& to, int toTeam) {
    to[static_cast<std::size_t>(2 * toTeam)] = from[static_cast<std::size_t>(2 * fromTeam)];
    to[static_cast<std::size_t>(2 * toTeam + 1)] = from[static_cast<std::size_t>(2 * fromTeam + 1)];
}

// Whole numbers of a JSON array; false when it is not one.
bool ReadIds(const json& value, std::vector<int>& ids) {
    if (!value.is_array()) return false;
    ids.clear();
    for (const json& id : value) {
        if (!id.is_number_integer()) return false;
        // A number too large for int is clamped, not wrapped, so it cannot turn into some other
        // fighter's id.
        ids.push_back(SaturateToInt(id.get<std::int64_t>()));
    }
    return true;
}

bool ReadStages(const json& value, Stages& stages) {
    if (!value.is_array()) return false;
    stages.clear();
    for (const json& stage : value) {
        if (!stage.is_object() || !stage.contains("Data")) return false;
        // Each stage is added before its ids are read, so a failure leaves the list partly filled;
        // callers must drop it when false comes back.
        if (!ReadIds(stage["Data"], stages.emplace_back().Data)) return false;
    }
    return true;
}

bool ReadWhole(const json& object, const char* key, int& out) {
    auto it = object.find(key);
    // A missing key is no error: out keeps the default the caller put there. Only a value of the
    // wrong type fails.
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    out = SaturateToInt(it->get<std::int64_t>());
    return true;
}

// Checks the number of stages and the length of each one; the checks that follow in BracketFault
// index into the stages and depend on it.
bool HasBracketShape(const Stages& stages) {
    if (stages.size() != static_cast<std::size_t>(TournamentManager::EndRound)) return false;
    for (int k = 0; k < TournamentManager::EndRound; ++k)
        if (stages[static_cast<std::size_t>(k)].Data.size() != static_cast<std::size_t>(TournamentManager::StageSlots(k))) return false;
    return true;
}

// Why a record that says it is in a tournament cannot be played on; empty when it can.
std::string BracketFault(const SaveGameData& record) {
    const auto& player = record.PlayerFighterIds;
    if (player.size() != 2 || !IsKnownFighter(player[0]) || !IsKnownFighter(player[1])) return "player's fighters unknown";
    if (record.CurrentRound < 0 || record.CurrentRound > TournamentManager::kDecidedRound) return "round out of range";
    if (!HasBracketShape(record.RoundResult)) return "stages missing or of the wrong size";
    for (int k = 0; k < TournamentManager::EndRound; ++k) {
        const auto& stage = record.RoundResult[static_cast<std::size_t>(k)].Data;
        // Stages up to the current round must hold known fighters, and later ones must still be -1
        // throughout. In round 1, stages 0 and 1 are filled and the rest are open.
        bool decided = k <= record.CurrentRound;
        for (int id : stage)
            if (decided ? !IsKnownFighter(id) : id != -1) return "fighter ids unknown";
        if (k == 0 || !decided) continue;
        const auto& before = record.RoundResult[static_cast<std::size_t>(k - 1)].Data;
        // The team in place m must come from match m of the stage before: place 1 can only be
        // taken by team 2 or team 3.
        for (int m = 0; 2 * m < static_cast<int>(stage.size()); ++m)
            if (TeamFirst(stage, m) != TeamFirst(before, 2 * m) && TeamFirst(stage, m) != TeamFirst(before, 2 * m + 1))
                return "winner from another match";
    }
    const auto& first = record.RoundResult.front().Data;
    if (first[0] != player[0] || first[1] != player[1]) return "player not at the head of the bracket";
    // While rounds are left to play, the player's team must still head the current stage, because
    // a loss decides all remaining rounds at once. Only a finished bracket may have another team
    // there.
    if (record.CurrentRound < TournamentManager::kDecidedRound &&
        TeamFirst(record.RoundResult[static_cast<std::size_t>(record.CurrentRound)].Data, 0) != player[0])
        return "player out of a running round";
    return {};
}

// A record outside any tournament: no player fighters, and a bracket of zeros to show.
SaveGameData FreshRecord() {
    SaveGameData record;
    record.RoundResult = TournamentManager::ZeroBracket();
    return record;
}

}  // namespace

TournamentManager::TournamentManager() { mData = FreshRecord(); }

std::vector<TournamentManager::TournamentRoundResult> TournamentManager::ZeroBracket() {
    Stages stages(static_cast<std::size_t>(EndRound));
    for (int k = 0; k < EndRound; ++k) stages[static_cast<std::size_t>(k)].Data.assign(static_cast<std::size_t>(StageSlots(k)), 0);
    return stages;
}

// The draw.

bool TournamentManager::EnterTournament(const Team& playerIds) {
    if (!IsKnownFighter(playerIds[0]) || !IsKnownFighter(playerIds[1])) {
        engine::Log::Warning("Tournament entered without two fighters, refused");
        return false;
    }
    // The player's two stay out of the refills too: a drawn copy of the player's first fighter at the head
    // of another team would pass for the player's team.
    std::vector<int> roster;
    for (int id : ConfigDataManager::availableFighters)
        if (id != playerIds[0] && id != playerIds[1]) roster.push_back(id);
    // A team's second fighter must differ from its first, so the refill needs another id to offer
    // after one is taken out.
    if (roster.size() < 2) return false;

    Stages stages(static_cast<std::size_t>(EndRound));
    // Undecided slots are -1 during a run, unlike the zeros of ZeroBracket; BracketFault accepts
    // only -1 for stages still to come.
    for (int k = 0; k < EndRound; ++k) stages[static_cast<std::size_t>(k)].Data.assign(static_cast<std::size_t>(StageSlots(k)), -1);
    std::vector<int>& first = stages[0].Data;
    first[0] = playerIds[0];
    first[1] = playerIds[1];

    std::vector<int> pool = roster;
    Corvane::ExtensionMethods::Shuffle(pool);
    // Starts again from the whole roster, so fighters may appear in several teams once the pool
    // has run dry. A without of -1 removes nobody.
    auto refill = [&pool, &roster](int without) {
        pool = roster;
        Corvane::ExtensionMethods::Shuffle(pool);
        std::erase(pool, without);
    };
    auto pick = [&pool, &refill](int without) {
        if (pool.empty()) refill(-1);
        // Takes the team's first fighter out before drawing. With a pool of 7 and 9 and without =
        // 9, only 7 can be drawn; with just 9 left, the refill below supplies the other ids.
        if (without >= 0) std::erase(pool, without);
        // Only the team's first fighter was left: the second comes from a fresh pool without it.
        if (pool.empty()) refill(without);
        int id = pool.back();
        pool.pop_back();
        return id;
    };
    // All first fighters are drawn before any second one, so they repeat only when the roster is
    // too short. Teams are told apart by their first fighter, which makes those repeats matter
    // more.
    for (int t = 1; t < MaxParticipation; ++t) first[static_cast<std::size_t>(2 * t)] = pick(-1);
    for (int t = 1; t < MaxParticipation; ++t) first[static_cast<std::size_t>(2 * t + 1)] = pick(first[static_cast<std::size_t>(2 * t)]);

    mData.RoundResult = std::move(stages);
    mData.CurrentRound = 0;
    mData.PlayerFighterIds = {playerIds[0], playerIds[1]};
    // The difficulty is fixed at entry, and ClaimReward looks up the reward by this stored value,
    // not by the setting at that time.
    mData.CurrentDifficult = GameData::I().GetDifficulty(GameMode::TOURNAMENT);
    dataChanged_ = true;
    return true;
}

// The rounds.

void TournamentManager::OnMatchResult(bool win) {
    if (!IsInTournament() || mData.CurrentRound > kDecidedRound - 1) return;
    // A win decides one round. After a loss there is no match left for the player, so the loop
    // runs on until the champion is known.
    do {
        DecideRound(win);
    } while (!win && mData.CurrentRound < kDecidedRound);
    dataChanged_ = true;
}

void TournamentManager::DecideRound(bool win) {
    int r = mData.CurrentRound;
    const std::vector<int>& cur = mData.RoundResult[static_cast<std::size_t>(r)].Data;
    std::vector<int>& next = mData.RoundResult[static_cast<std::size_t>(r + 1)].Data;
    // The round goes up before the copying; cur and next were taken with the old number and still
    // mean the stage played and the one after it.
    mData.CurrentRound = r + 1;
    int firstMatch = 0;
    // After a loss another team stands at place 0 and this test fails, so match 0 is tossed like
    // the others in the remaining rounds.
    if (TeamFirst(cur, 0) == mData.PlayerFighterIds[0]) {
        CopyTeam(cur, win ? 0 : 1, next, 0);
        firstMatch = 1;
    }
    // Two teams of two make four slots per match: a stage of 16 slots has 4 matches.
    int matches = static_cast<int>(cur.size()) / 4;
    for (int m = firstMatch; m < matches; ++m) {
        int d = engine::Random::Range(0, kCoinSides);
        // A draw below 50 sends the first team on, otherwise the second. For m = 2 these are teams
        // 4 and 5.
        CopyTeam(cur, d < kCoinSides / 2 ? 2 * m : 2 * m + 1, next, m);
    }
}

std::optional<TournamentManager::Team> TournamentManager::GetOpponent() const {
    if (!IsInTournament() || mData.CurrentRound > kDecidedRound - 1) return std::nullopt;
    // The player's team is in slots 0 and 1 while still in, so its opponent is always in slots 2
    // and 3. A decided tournament gives no opponent.
    const std::vector<int> stage = GetRoundFighters(mData.CurrentRound);
    if (stage.size() < 4 || !IsKnownFighter(stage[2]) || !IsKnownFighter(stage[3])) return std::nullopt;
    return Team{stage[2], stage[3]};
}

std::vector<int> TournamentManager::GetRoundFighters(int round) const {
    if (round < 0 || round >= static_cast<int>(mData.RoundResult.size())) return {};
    return mData.RoundResult[static_cast<std::size_t>(round)].Data;
}

TournamentManager::Team TournamentManager::GetWinTournamentCharacter() const {
    std::vector<int> champion = GetRoundFighters(kDecidedRound);
    if (champion.size() < 2) return {-1, -1};
    return {champion[0], champion[1]};
}

bool TournamentManager::CanClaimReward() const {
    // The IsInTournament test comes first because PlayerFighterIds is empty after a claim and must
    // not be indexed then.
    return IsInTournament() && GetWinTournamentCharacter()[0] == mData.PlayerFighterIds[0];
}

bool TournamentManager::ClaimReward(std::function<void()> callback) {
    const RewardData* reward = nullptr;
    // The reward is looked up before the ids are cleared, since CanClaimReward needs them.
    // Clearing comes before the payout, so by then the run has ended and a second call pays
    // nothing.
    if (CanClaimReward()) reward = GlobalInfo::I()->GetConfigGameMode(GameMode::TOURNAMENT).RewardAt(mData.CurrentDifficult);
    mData.PlayerFighterIds.clear();
    dataChanged_ = true;
    // The tournament has ended here as well, but nothing is paid and the callback is not called.
    if (!reward) return false;
    GameData::I().ClaimReward(reward->Type, reward->CurrentAmount(), kLocation, true, std::move(callback));
    return true;
}

// Saving.

nlohmann::ordered_json TournamentManager::GetData() {
    nlohmann::ordered_json j;
    j["SAVE_VERSION"] = mData.SAVE_VERSION;
    j["PlayerFighterIds"] = mData.PlayerFighterIds;
    j["CurrentRound"] = mData.CurrentRound;
    j["RoundResult"] = nlohmann::ordered_json::array();
    // The inner pair becomes an object with a Data array, the form ReadStages expects on loading.
    for (const auto& stage : mData.RoundResult) j["RoundResult"].push_back({{"Data", stage.Data}});
    j["CurrentDifficult"] = static_cast<int>(mData.CurrentDifficult);
    return j;
}

SaveGameData TournamentManager::ParseSaveData(const std::string& data, std::string* fault) {
    auto fail = [fault](const char* why) {
        if (fault) *fault = why;
        return FreshRecord();
    };
    // An empty string means no record yet and reports no fault, unlike text that cannot be read.
    if (data.empty()) return FreshRecord();
    // With exceptions turned off, bad text gives a discarded value, which is not an object and
    // fails the next test.
    json object = json::parse(data, nullptr, false);
    if (!object.is_object()) return fail("unreadable");
    if (!object.contains("SAVE_VERSION")) return fail("without a version");

    SaveGameData record;
    int difficulty = static_cast<int>(record.CurrentDifficult);
    bool typed = ReadWhole(object, "SAVE_VERSION", record.SAVE_VERSION) && ReadWhole(object, "CurrentRound", record.CurrentRound) &&
                 ReadWhole(object, "CurrentDifficult", difficulty) &&
                 (!object.contains("PlayerFighterIds") || ReadIds(object["PlayerFighterIds"], record.PlayerFighterIds)) &&
                 (!object.contains("RoundResult") || ReadStages(object["RoundResult"], record.RoundResult));
    if (!typed) return fail("of the wrong types");
    // Checked before the cast, so the enum never takes a value outside its range.
    if (difficulty < 0 || difficulty >= static_cast<int>(GameDifficult::NUM)) return fail("with an unknown difficulty");
    record.CurrentDifficult = static_cast<GameDifficult>(difficulty);
    if (record.SAVE_VERSION <= 3) {
        // Older brackets are not carried over.
        record.PlayerFighterIds.clear();
        // Dropping the fighters takes the player out of the tournament, and the emptied bracket is
        // replaced by zeros at the end. The difficulty is kept.
        record.RoundResult.clear();
        record.SAVE_VERSION = CURRENT_SAVE_VERSION;
    }
    bool inTournament = !record.PlayerFighterIds.empty();
    if (inTournament) {
        std::string why = BracketFault(record);
        if (!why.empty()) {
            if (fault) *fault = why;
            SaveGameData out = FreshRecord();
            out.CurrentDifficult = record.CurrentDifficult;
            return out;
        }
    }
    // Outside a tournament the bracket is only shown: a missing or odd one is drawn as zeros.
    if (!HasBracketShape(record.RoundResult)) record.RoundResult = ZeroBracket();
    return record;
}

void TournamentManager::SetData(const std::string& data) {
    std::string fault;
    // The parsed record replaces the current one even after a fault; it is then a fresh one,
    // outside any tournament.
    mData = ParseSaveData(data, &fault);
    if (!fault.empty()) engine::Log::Warning("Tournament record not played on ({}), out of the tournament", fault);
    dataChanged_ = true;
}

void TournamentManager::RegisterSaveData() { Corvane::SaveGameManager::I().RegisterMandatoryData(kBlockName, this); }
