#pragma once
// The fighter selection screen; the versus screen spends its free try.

class ChooseFighterMenu {
public:
    // A rewarded video for a free try was watched and not yet spent.
    static inline bool FreeTryAdsActivated = false;
    static inline bool HasSelectFreeTry = false;
};
