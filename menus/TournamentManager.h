#pragma once
// The sixteen-team knockout bracket, saved as the block "tournament".

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

#include <array>
#include <functional>

class TournamentManager : public Corvane::Singleton<TournamentManager>, public Corvane::PlaceholderSaveBlock {
public:
    TournamentManager() : PlaceholderSaveBlock("tournament") {}

    // The bracket comes with the tournament screens; until then a tournament is under way only when a test
    // says so, and claiming ends it (there is nothing to grant yet).
    bool IsInTournament() const { return mInTournament; }
    void ClaimReward(std::function<void()> callback = {}) {
        mInTournament = false;
        if (callback) callback();
    }
    void SetInTournamentForTests(bool inTournament) { mInTournament = inTournament; }
    // Starts a bracket for the player's pair; the bracket itself comes with the tournament, until then the
    // pair is kept and the tournament counts as under way.
    void EnterTournament(const std::array<int, 2>& playerTeam) {
        mTeam = playerTeam;
        mInTournament = true;
    }
    const std::array<int, 2>& Team() const { return mTeam; }

    // The bracket arrives with the tournament itself; until then a result is only kept.
    void OnMatchResult(bool win) {
        ++mResults;
        mLastWin = win;
    }
    int ResultCount() const { return mResults; }
    bool LastWin() const { return mLastWin; }

private:
    bool mInTournament = false;
    std::array<int, 2> mTeam{-1, -1};
    int mResults = 0;
    bool mLastWin = false;
};
