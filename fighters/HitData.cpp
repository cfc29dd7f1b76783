/*
 * Reads hit definitions from JSON, with the enums written as names.
 */
#include "fighters/HitData.h"

#include "fighters/DefinitionReader.h"

using DefinitionReader::ReadName;

// The name tables in the header follow the enum values, so NORMAL_MOVE, value 5, stands at
// position 5. A new enumerator needs its name at the matching position.
void from_json(const nlohmann::json& j, HitDataIndexName& index) { index = ReadName<HitDataIndexName>(j, kHitDataIndexNames); }
void from_json(const nlohmann::json& j, HitType& type) { type = ReadName<HitType>(j, kHitTypeNames); }
void from_json(const nlohmann::json& j, HitDirection& direction) { direction = ReadName<HitDirection>(j, kHitDirectionNames); }

// Index, type and damage must be given; the other fields fall back on the defaults in HitData,
// such as a Horizontal direction.
void from_json(const nlohmann::json& j, HitData& hit) {
    DefinitionReader::Object o(j);
    o.Required("index", hit.index);
    o.Required("hitType", hit.hitType);
    o.Optional("hitDirection", hit.hitDirection);
    o.Required("dame", hit.dame);
    o.Optional("hitFx", hit.hitFx);
    o.Optional("hitSound", hit.hitSound);
    o.Optional("pushVector", hit.pushVector);
    o.Optional("friction", hit.friction);
    o.Optional("stunTime", hit.stunTime);
    o.Optional("moveTime", hit.moveTime);
    o.Optional("canCounter", hit.canCounter);
    o.Optional("canBreakBlock", hit.canBreakBlock);
    o.Optional("showSlowMotion", hit.showSlowMotion);
    o.End();
}
