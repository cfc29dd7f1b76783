#pragma once
// The state data records of a fighter definition: what each fighter state takes from the current power
// level. Times are seconds of scaled game time, speeds units per second.

#include "fighters/FighterSoundData.h"
#include "fighters/SpawnRecords.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One combo step.
struct AtkStateData {
    float spdMax = 0;  // lunge speed at the start of the step
    SoundIndex atkSound = SoundIndex::None;
    float friction = 0;    // lunge deceleration per second
    float moveTime = 0;    // how long the lunge lasts
    float endTime = 0;     // step length
    float changeTime = 0;  // from when the next input counts
};

struct CounterStateData {
    float endTime = 0;      // waiting phase
    float counterTime = 0;  // answer phase
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;
    // Declared by the record, read by nothing.
    float spd = 0;
    float moveTime = 0;
    float friction = 0;
};

struct ChargeEnergyData {
    float recoverySpd = 0;   // KI per second
    float waitTime = 0;      // before charging starts
    float tranformTime = 0;  // length of the transformation pose
};

// The KI throw.
struct NormalMoveData {
    Projectile projectile;
    ParticleEffect particleFx;
    float endTime = 0;
    float kiCost = 0;
};

struct SuperMoveData {
    std::vector<Projectile> Projectiles;
    std::vector<ParticleEffect> PrepareFx;
    float EndTime = 0;
};

struct UltimateMoveData {
    // EnergyBeam: a beam; EnergyBall: an energy ball; Trap: placed at the opponent.
    enum class UltimateSKillType { EnergyBeam = 0, EnergyBall = 1, Trap = 2 };

    UltimateSKillType SkillType = UltimateSKillType::EnergyBeam;
    std::string SkillAnimation = "ultimate_skill_start";
    std::vector<Projectile> projectiles;
    std::vector<ParticleEffect> prepareFx;
    std::vector<ParticleEffect> auraFx;
    float endTime = 0;
    float chargeEnergyTime = 0;
    float pushSpeed = 0;  // given to the beam in every tapped frame of a struggle
    float kiCost = 0;
};

// The teleport and dash states are built but never entered.
struct TeleportStateData {
    float waitTime = 0;
    float changeTime = 0;
    float endTime = 0;
    float kiCost = 0;
};

struct DashStateData {
    float endTime = 0;
    float speed = 0;
};

inline constexpr std::array<std::string_view, 3> kUltimateSkillTypeNames{"EnergyBeam", "EnergyBall", "Trap"};

void from_json(const nlohmann::json& j, AtkStateData& d);
void from_json(const nlohmann::json& j, CounterStateData& d);
void from_json(const nlohmann::json& j, ChargeEnergyData& d);
void from_json(const nlohmann::json& j, NormalMoveData& d);
void from_json(const nlohmann::json& j, SuperMoveData& d);
void from_json(const nlohmann::json& j, UltimateMoveData::UltimateSKillType& t);
void from_json(const nlohmann::json& j, UltimateMoveData& d);
void from_json(const nlohmann::json& j, TeleportStateData& d);
void from_json(const nlohmann::json& j, DashStateData& d);
