/*
 * Reads the settings of the game modes and looks up a reward by difficulty. The list is built at
 * full length first, so a mode the JSON lacks keeps an empty description and no rewards, and each
 * entry's index matches its place in kGameModeNames.
 */
#include "game/ConfigGameMode.h"

#include <array>

namespace {

// Keyed by name in the asset, so its order cannot drift from the modes' values.
constexpr std::array<const char*, 5> kGameModeNames{"VERSUS", "TOURNAMENT", "SURVIVAL", "TRAINING", "STORY"};

// The pointer refers into the list, so it is valid only while that list is unchanged; a negative
// or too large difficulty gives null.
template <typename T>
const T* At(const std::vector<T>& list, GameDifficult difficulty) {
    auto index = static_cast<std::size_t>(difficulty);
    return static_cast<int>(difficulty) >= 0 && index < list.size() ? &list[index] : nullptr;
}

}  // namespace

const RewardData* ConfigGameMode::RewardAt(GameDifficult difficulty) const { return At(Rewards, difficulty); }
const RewardDataEvent* ConfigGameMode::RewardEventAt(GameDifficult difficulty) const { return At(RewardsEvent, difficulty); }

void from_json(const nlohmann::json& j, ConfigGameMode& c) {
    c.Description = j.value("Description", std::string());
    c.Rewards = j.value("Rewards", std::vector<RewardData>());
    c.RewardsEvent = j.value("RewardsEvent", std::vector<RewardDataEvent>());
}

void from_json(const nlohmann::json& j, ConfigGameModes& c) {
    c.Modes.assign(kGameModeNames.size(), ConfigGameMode{});
    for (std::size_t i = 0; i < kGameModeNames.size(); ++i)
        if (auto entry = j.find(kGameModeNames[i]); entry != j.end()) c.Modes[i] = entry->get<ConfigGameMode>();
}
