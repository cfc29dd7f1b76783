#pragma once
// A fighter's sound names and its sound record, read the way the audio players read them (a sound name or
// its number; clip required, volume, pitch and loop optional). Stands in until the audio records are in.

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

enum class SoundIndex {
    None = 0,
    TELEPORT = 1,
    KI_CHARGE_START = 2,
    KI_CHARGE_LOOP = 3,
    JUMP = 4,
    ATK_1 = 5,
    ATK_2 = 6,
    ATK_3 = 7,
    HIT_1 = 8,
    HIT_2 = 9,
    HIT_3 = 10,
    HIT_4 = 11,
    HIT_5 = 12,
    NORMAL_SKILL = 13,
    FINAL_SKILL_CHARGE = 14,
    FINAL_SKILL_LAUNCH = 15,
    TRANSFORM = 16,
    COUNTER = 17,
    GROUND_SMASH = 18,
    DASH = 19,
    HIT_START_SKILL = 20,
    HIT_SKILL = 21,
    HIT_SKILL_FINAL = 22,
};

inline constexpr std::array<std::string_view, 23> kSoundIndexNames{
    "None",      "TELEPORT", "KI_CHARGE_START", "KI_CHARGE_LOOP", "JUMP",         "ATK_1",
    "ATK_2",     "ATK_3",    "HIT_1",           "HIT_2",          "HIT_3",        "HIT_4",
    "HIT_5",     "NORMAL_SKILL", "FINAL_SKILL_CHARGE", "FINAL_SKILL_LAUNCH", "TRANSFORM", "COUNTER",
    "GROUND_SMASH", "DASH",  "HIT_START_SKILL", "HIT_SKILL",      "HIT_SKILL_FINAL"};

struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    std::string clip;  // resource path of the clip
    float volume = 0.7f;
    float pitch = 1;
    bool isLoop = false;
};

void from_json(const nlohmann::json& j, SoundIndex& index);
void from_json(const nlohmann::json& j, SoundData& data);
