#pragma once
// The winter limited event with its token currency, saved as the block "noelevent".

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

class LimitedEventManager : public Corvane::Singleton<LimitedEventManager>, public Corvane::PlaceholderSaveBlock {
public:
    LimitedEventManager() : PlaceholderSaveBlock("noelevent") {}
};
