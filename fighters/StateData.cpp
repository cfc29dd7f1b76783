/*
 * Turns the JSON of a fighter definition into the state records. Each overload reads its members
 * by key through a DefinitionReader object and closes with End. Nested spawns and the skill type
 * go through their own from_json overloads, which the JSON library finds by argument type.
 */
#include "fighters/StateData.h"

#include "fighters/DefinitionReader.h"

using DefinitionReader::Object;

void from_json(const nlohmann::json& j, AtkStateData& d) {
    Object o(j);
    o.Required("spdMax", d.spdMax);
    o.Required("atkSound", d.atkSound);
    o.Required("friction", d.friction);
    o.Required("moveTime", d.moveTime);
    o.Required("endTime", d.endTime);
    o.Required("changeTime", d.changeTime);
    o.End();
}

void from_json(const nlohmann::json& j, CounterStateData& d) {
    Object o(j);
    o.Required("endTime", d.endTime);
    o.Required("counterTime", d.counterTime);
    // Each element is read by the Projectile overload, so one counter may schedule several spawns
    // at different times.
    o.Optional("projectile", d.projectile);
    o.Optional("particleFx", d.particleFx);
    o.Optional("spd", d.spd);
    o.Optional("moveTime", d.moveTime);
    o.Optional("friction", d.friction);
    o.End();
}

void from_json(const nlohmann::json& j, ChargeEnergyData& d) {
    Object o(j);
    o.Required("recoverySpd", d.recoverySpd);
    o.Required("waitTime", d.waitTime);
    // The key is spelled exactly like this in the definitions; correcting it here alone would
    // break the required lookup.
    o.Required("tranformTime", d.tranformTime);
    o.End();
}

void from_json(const nlohmann::json& j, NormalMoveData& d) {
    Object o(j);
    o.Required("projectile", d.projectile);
    o.Optional("particleFx", d.particleFx);
    o.Required("endTime", d.endTime);
    o.Required("kiCost", d.kiCost);
    o.End();
}

void from_json(const nlohmann::json& j, SuperMoveData& d) {
    Object o(j);
    // Keys are case-sensitive: this record uses capitals where the ultimate's record has
    // "projectiles" and "endTime".
    o.Required("Projectiles", d.Projectiles);
    o.Optional("PrepareFx", d.PrepareFx);
    o.Required("EndTime", d.EndTime);
    o.End();
}

void from_json(const nlohmann::json& j, UltimateMoveData::UltimateSKillType& t) {
    // The library's own enum conversion reads a number; this overload reads a name instead. The
    // table follows the enum's values, with "Trap" at index 2, so extend both together.
    t = DefinitionReader::ReadName<UltimateMoveData::UltimateSKillType>(j, kUltimateSkillTypeNames);
}

void from_json(const nlohmann::json& j, UltimateMoveData& d) {
    Object o(j);
    o.Required("SkillType", d.SkillType);
    // The member starts as "ultimate_skill_start", the animation for definitions that name none.
    o.Optional("SkillAnimation", d.SkillAnimation);
    o.Required("projectiles", d.projectiles);
    o.Optional("prepareFx", d.prepareFx);
    o.Optional("auraFx", d.auraFx);
    o.Required("endTime", d.endTime);
    o.Required("chargeEnergyTime", d.chargeEnergyTime);
    o.Required("pushSpeed", d.pushSpeed);
    o.Required("kiCost", d.kiCost);
    o.End();
}

void from_json(const nlohmann::json& j, TeleportStateData& d) {
    Object o(j);
    // Nothing in this record is required, so a definition may leave out any of its times.
    o.Optional("waitTime", d.waitTime);
    o.Optional("changeTime", d.changeTime);
    o.Optional("endTime", d.endTime);
    o.Optional("kiCost", d.kiCost);
    o.End();
}

void from_json(const nlohmann::json& j, DashStateData& d) {
    Object o(j);
    o.Optional("endTime", d.endTime);
    o.Optional("speed", d.speed);
    o.End();
}
