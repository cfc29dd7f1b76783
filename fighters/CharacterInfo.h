#pragma once
// A fighter's definition at one power level, loaded from "CharacterInfo/{name}" and shared by every user.

#include <nlohmann/json.hpp>

#include <string>

struct CharacterInfo {
    std::string name;
    int maxHP = 0;
    float maxKI = 0;
    int TotalDamage = 0;
};

void from_json(const nlohmann::json& j, CharacterInfo& info);
