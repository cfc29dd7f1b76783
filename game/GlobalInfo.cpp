/*
 * Looks up the layer numbers and loads three configuration assets when the object awakes, then
 * answers lookups by game mode and reward type.
 */
#include "game/GlobalInfo.h"

#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"

void GlobalInfo::Awake() {
    PlayerMask = engine::LayerMask::NameToLayer("PLAYER");
    NPCMask = engine::LayerMask::NameToLayer("NPC");
    IgnoreRaycastMask = engine::LayerMask::NameToLayer("Ignore Raycast");
    if (auto story = engine::Resources::Load<ConfigStoryMode>(ConfigStoryModePath)) _ConfigStoryMode = story;
    // Outside the if on purpose: it runs on the loaded asset and on the empty default alike.
    _ConfigStoryMode->SetID();
    if (auto modes = engine::Resources::Load<ConfigGameModes>(ConfigGameModePath)) _ConfigGameMode = modes;
    if (auto calendar = engine::Resources::Load<ConfigDailyReward>(ConfigDailyRewardPath)) _ConfigDailyReward = calendar;
}

const ConfigGameMode& GlobalInfo::GetConfigGameMode(GameMode mode) const {
    static const ConfigGameMode kNone;
    auto index = static_cast<std::size_t>(mode);
    // The sign is tested on the int because a negative mode turns into a huge index as size_t.
    // With 3 entries, mode 2 gives the last one and mode 3 gives kNone.
    return static_cast<int>(mode) >= 0 && index < _ConfigGameMode->Modes.size() ? _ConfigGameMode->Modes[index] : kNone;
}

std::string_view GlobalInfo::RewardIcon(RewardType type) {
    switch (type) {
        case RewardType::GOLD: return "Generated/RewardGold";
        case RewardType::DIAMOND: return "Generated/RewardDiamond";
        case RewardType::TOKEN: return "Generated/RewardToken";
        case RewardType::CUSTOM: return "Generated/RewardCustom";
        case RewardType::CHARACTER: break;
    }
    // Reached for CHARACTER and for a value outside the enum.
    return {};
}
