#pragma once
// A fighter's definition at one power level, loaded from "CharacterInfo/{name}" and shared by every user:
// statistics, colours, skeleton and look, the records the fighter states take, hit definitions and sounds.

#include "engine/core/Math.h"
#include "fighters/FighterSoundData.h"
#include "fighters/HitData.h"
#include "fighters/StateData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

struct CharacterInfo {
    std::string name;
    bool isFemale = false;    // jump animation and the set of throw animations
    bool isWeaponts = false;  // weapon hit points count too, and the attack box is widened further
    std::string animatorController;  // skeleton template path
    // "any/slot/attachment[/...]": the attachments to show; the set-up clears every slot first.
    std::vector<std::string> attachmentConfigs;
    int maxHP = 0;
    float maxKI = 0;  // the team's KI pool never shrinks below it
    engine::Vector2 moveSpd;  // x: walking speed
    engine::Color kiColor, kiColor2;  // charge aura and charge-coloured effects
    engine::Color ghostColor;         // after-image
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::array<AtkStateData, 4> atkData;
    CounterStateData counterStateData;
    TeleportStateData teleportStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;
    int TotalDamage = 0;  // the damage figure of the fighter table's statistics
    std::array<std::string, 4> ComboAtkAnim;  // animation of each combo step

    // The first hit definition with that index; null when there is none. Not a copy: moves that change
    // a definition change it for every user of this definition.
    HitData* GetHitData(HitDataIndexName index);
    const HitData* GetHitData(HitDataIndexName index) const;
};

// Name and statistics are required; the rest keeps its defaults when left out. A wrong member fails the
// whole definition.
void from_json(const nlohmann::json& j, CharacterInfo& info);
