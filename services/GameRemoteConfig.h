#pragma once
// The switches the remote configuration sets; these defaults hold until it answers.

class GameRemoteConfig {
public:
    static inline bool PreBattleAdsFeature = true;  // the interstitial before a match is allowed
    static inline bool AllowCharacterName = true;   // fighter name labels on the battle screens
};
