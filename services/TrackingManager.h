#pragma once
// Usage reporting: the manager hands events to the analytics back-ends; GameTracking is the game's catalogue.

#include "framework/Singleton.h"
#include "framework/save/PlaceholderSaveBlock.h"

namespace Corvane::Analytics {

class TrackingManager : public SingletonMono<TrackingManager>, public PlaceholderSaveBlock {
public:
    TrackingManager() : PlaceholderSaveBlock("tracking") {}
};

}  // namespace Corvane::Analytics

class GameTracking : public Corvane::Analytics::TrackingManager {
public:
    // A new game session: at the first main menu and after a long interruption.
    static void TrackGameSession() { ++sessionCount; }
    static inline int sessionCount = 0;
};
