#pragma once
// The game's six remote switches. The properties hold the code defaults from the start of the run, so every
// caller reads a sound value even when the backend never starts; an applied fetch replaces them.

#include "services/RemoteConfig.h"

#include "engine/routine/Routine.h"

#include <cstdint>

class GameRemoteConfig : public Corvane::BackendService::RemoteConfig {
public:
    static constexpr const char* STORY_WAIT_FEATURE = "story_wait_feature";
    static constexpr const char* PREBATTLE_ADS = "prebattle_ads";
    static constexpr const char* MAX_TRIAL_PER_DAY = "max_trial";
    static constexpr const char* NOEL_EVENT = "noel_event";
    static constexpr const char* MIN_VERSION = "min_version";
    static constexpr const char* ALLOW_CHARACTER_NAME = "allow_character_name";

    static constexpr const char* kNewVersionTitle = "New Version";
    static constexpr const char* kNewVersionText = "There is newer version on the app store. You should update to get the newest features!";

    static inline bool StoryModeWaitFeature = false;  // the waiting lock between story missions
    static inline bool PreBattleAdsFeature = true;    // the interstitial before a match is allowed
    static inline std::int64_t MaxTrialPerDay = 1;    // free fighter tries per day
    static inline bool AllowCharacterName = true;     // fighter name labels on the battle screens
    static inline std::int64_t MinVersion = 0;        // the app's own version number until a fetch says more

    GameRemoteConfig() { SetDefaultProperties(); }

    void SetupDefaultConfig() override;
    void UpdateGameParams() override;
    static void SetDefaultProperties();

    bool IsNewVersionPending() const { return newVersion_.IsRunning(); }

private:
    engine::Routine CRNewVersionPopup();
    engine::RoutineHandle newVersion_;
};
