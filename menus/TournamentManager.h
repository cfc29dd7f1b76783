#pragma once
// The sixteen-team knockout bracket, saved as the block "tournament".

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

class TournamentManager : public Corvane::Singleton<TournamentManager>, public Corvane::PlaceholderSaveBlock {
public:
    TournamentManager() : PlaceholderSaveBlock("tournament") {}
};
