#pragma once
// The story map screen; owns the mission of the coming or current story match.

#include "framework/ui/BaseUIMenu.h"
#include "game/ConfigStoryMode.h"

#include <optional>

class StoryModeMenu : public Corvane::UI::BaseUIMenu {
public:
    static const StoryModeMission* CurrentMission() { return sCurrentMission ? &*sCurrentMission : nullptr; }
    static void SetNextMission(const StoryModeMission& nextConfig) { sCurrentMission = nextConfig; }
    static void ClearMission() { sCurrentMission.reset(); }

private:
    static inline std::optional<StoryModeMission> sCurrentMission;
};
