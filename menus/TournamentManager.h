#pragma once
// The sixteen-team knockout bracket, saved as the block "tournament".

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

class TournamentManager : public Corvane::Singleton<TournamentManager>, public Corvane::PlaceholderSaveBlock {
public:
    TournamentManager() : PlaceholderSaveBlock("tournament") {}
    // The bracket arrives with the tournament itself; until then a result is only kept.
    void OnMatchResult(bool win) {
        ++mResults;
        mLastWin = win;
    }
    int ResultCount() const { return mResults; }
    bool LastWin() const { return mLastWin; }

private:
    int mResults = 0;
    bool mLastWin = false;
};
