#pragma once
// One hit definition of a fighter: which attack it is, how the victim reacts, the damage, the push and the
// feedback. A fighter definition holds a list of them, looked up by index.

#include "engine/core/Math.h"
#include "fighters/FighterSoundData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

enum class HitDataIndexName {
    NONE = 0,
    ATK_COMBO_1 = 1,
    ATK_COMBO_2 = 2,
    ATK_COMBO_3 = 3,
    ATK_COMBO_4 = 4,
    NORMAL_MOVE = 5,
    ULTIMATE_MOVE_0 = 6,
    SUPER_ATK_1 = 7,
    SUPER_ATK_2 = 8,
    SUPER_ATK_PUSH = 9,
    DASH_ATK = 10,
    COUNTER = 11,
    COUNTER_ATK = 12,
    ULTIMATE_MOVE_1 = 13,
    ULTIMATE_MOVE_2 = 14,
    ULTIMATE_MOVE_LOSE = 15,
};

// Normal: light reaction, blocked and countered. Hard: knock-back, blocked and countered.
// Broken: light reaction that neither block nor counter stops.
enum class HitType { Normal = 0, Hard = 1, Broken = 2 };

// None: no camera shake and no haptic pulse.
enum class HitDirection { Horizontal = 0, Vertical = 1, None = 2 };

inline constexpr std::array<std::string_view, 16> kHitDataIndexNames{
    "NONE",        "ATK_COMBO_1", "ATK_COMBO_2",    "ATK_COMBO_3", "ATK_COMBO_4",     "NORMAL_MOVE",
    "ULTIMATE_MOVE_0", "SUPER_ATK_1", "SUPER_ATK_2", "SUPER_ATK_PUSH", "DASH_ATK",    "COUNTER",
    "COUNTER_ATK", "ULTIMATE_MOVE_1", "ULTIMATE_MOVE_2", "ULTIMATE_MOVE_LOSE"};
inline constexpr std::array<std::string_view, 3> kHitTypeNames{"Normal", "Hard", "Broken"};
inline constexpr std::array<std::string_view, 3> kHitDirectionNames{"Horizontal", "Vertical", "None"};

struct HitData {
    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    int dame = 0;
    std::string hitFx;  // effect template spawned at the contact point; empty for none
    SoundIndex hitSound = SoundIndex::None;
    engine::Vector2 pushVector;  // x: push-back speed away from the attacker, y: vertical speed
    float friction = 0;          // push deceleration per second, as a factor of the current speed
    float stunTime = 0;
    float moveTime = 0;
    bool canCounter = false;
    bool canBreakBlock = false;
    bool showSlowMotion = false;
};

void from_json(const nlohmann::json& j, HitDataIndexName& index);
void from_json(const nlohmann::json& j, HitType& type);
void from_json(const nlohmann::json& j, HitDirection& direction);
void from_json(const nlohmann::json& j, HitData& hit);
