#include "fighters/CharacterInfo.h"

void from_json(const nlohmann::json& j, CharacterInfo& info) {
    j.at("name").get_to(info.name);
    j.at("maxHP").get_to(info.maxHP);
    j.at("maxKI").get_to(info.maxKI);
    j.at("TotalDamage").get_to(info.TotalDamage);
}
