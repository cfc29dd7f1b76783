/*
 * Reads scheduled spawns from a fighter's JSON definition. Both overloads pass through ReadCommon,
 * so a member added there must exist in both records.
 */
#include "fighters/SpawnRecords.h"

#include "fighters/DefinitionReader.h"

namespace {

// The members both records share; a record without a template spawns nothing.
template <typename Record>
void ReadCommon(DefinitionReader::Object& o, Record& r) {
    o.Optional("prefab", r.prefab);
    o.Optional("timeCreate", r.timeCreate);
    o.Optional("offset", r.offset);
    o.Optional("isAutoDestroy", r.isAutoDestroy);
}

}  // namespace

void from_json(const nlohmann::json& j, Projectile& p) {
    DefinitionReader::Object o(j);
    ReadCommon(o, p);
    // Belongs to projectiles alone, so it stays out of the shared reader.
    o.Optional("startDelay", p.startDelay);
    o.End();
}

void from_json(const nlohmann::json& j, ParticleEffect& p) {
    DefinitionReader::Object o(j);
    ReadCommon(o, p);
    o.End();
}
