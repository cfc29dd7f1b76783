#pragma once
// Usage reporting: the manager hands events to the analytics back-ends; GameTracking is the game's catalogue.

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"
#include "game/GameEnums.h"

#include <array>
#include <string>

namespace Corvane::Analytics {

class TrackingManager : public SingletonMono<TrackingManager>, public PlaceholderSaveBlock {
public:
    TrackingManager() : PlaceholderSaveBlock("tracking") {}
    // Report nothing until the analytics back-ends exist.
    void TrackEvent(const std::string& /*eventName*/, const std::string& /*key*/, const std::string& /*value*/) {}
    void TutorialComplete() {}
    void EarnVirtualCurrency(const std::string& /*type*/, int /*amount*/) {}
    void SpendVirtualCurrency(const std::string& /*type*/, int /*amount*/) {}
};

}  // namespace Corvane::Analytics

class GameTracking : public Corvane::Analytics::TrackingManager {
public:
    // A new game session: at the first main menu and after a long interruption.
    static void TrackGameSession() { ++sessionCount; }
    static inline int sessionCount = 0;
    enum class AdsType { Interstitial, RewardedVideo };
    static void TrackAdsTryView(AdsType /*type*/, const std::string& /*location*/) {}
    static void TrackPlayMode() {}
    static void TrackPlayedFighter(const std::array<int, 2>& /*fighterIds*/) {}
    static void TrackUnlockFighter(int /*fighterID*/, FighterUnlockReason /*reason*/, const std::string& /*location*/) {}
};
