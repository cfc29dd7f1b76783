#pragma once
// The sixteen-team knockout bracket, saved as the block "tournament": the draw of the fifteen computer teams
// when the player enters, one round per match of the player (the other matches go by a coin flip) and the
// cup's reward for a champion.

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "game/GameEnums.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TournamentManager : public Corvane::Singleton<TournamentManager>, public Corvane::ISaveData {
public:
    static constexpr const char* kBlockName = "tournament";
    static constexpr int CURRENT_SAVE_VERSION = 4;
    static constexpr int EndRound = 5;
    static constexpr int MaxParticipation = 16;
    // The round in which everything is decided.
    static constexpr int kDecidedRound = EndRound - 1;
    static constexpr const char* kRosterTooSmall = "Not enough fighters for a tournament: each team needs two different fighters.";

    using Team = std::array<int, 2>;

    struct TournamentRoundResult {
        std::vector<int> Data;
    };

    struct SaveGameData {
        int SAVE_VERSION = CURRENT_SAVE_VERSION;
        std::vector<int> PlayerFighterIds;
        int CurrentRound = 0;
        std::vector<TournamentRoundResult> RoundResult;
        GameDifficult CurrentDifficult = GameDifficult::MEDIUM;
    };

    TournamentManager();

    // Slots of stage k: 32 for the sixteen teams of stage 0, halving to the champion's 2.
    static int StageSlots(int stage) { return (MaxParticipation * 2) >> stage; }
    // The stages of a record with no bracket: every slot 0.
    static std::vector<TournamentRoundResult> ZeroBracket();

    // The draw; false (nothing changed) when the roster, less the player's two, cannot give every team two
    // different fighters.
    bool EnterTournament(const Team& playerIds);
    // Advances the bracket after the player's match; after a loss every remaining match is decided at once.
    void OnMatchResult(bool win);

    // Team 1 of the player's current stage; none once decided, out of the tournament or without two fighters.
    std::optional<Team> GetOpponent() const;
    std::vector<int> GetRoundFighters(int round) const;
    Team GetWinTournamentCharacter() const;
    bool IsInTournament() const { return !mData.PlayerFighterIds.empty(); }
    bool CanClaimReward() const;
    // Grants the cup's reward at the tournament's difficulty to a champion (true), with its popup; in every
    // case the player leaves the tournament. Without a grant the callback is the caller's to run.
    bool ClaimReward(std::function<void()> callback = {});

    const SaveGameData& Data() const { return mData; }

    nlohmann::ordered_json GetData() override;
    // Bad text, unknown ids or a malformed bracket start fresh or out of the tournament, with one log line.
    void SetData(const std::string& data) override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }

    // The record a saved text gives, and the fault that made it leave the tournament (empty: none).
    static SaveGameData ParseSaveData(const std::string& data, std::string* fault = nullptr);

private:
    void DecideRound(bool win);

    SaveGameData mData;
    bool dataChanged_ = false;
};
