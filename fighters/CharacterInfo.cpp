/*
 * Fills a fighter's definition from JSON and looks up its hit definitions. Every member goes
 * through one DefinitionReader::Object, which notes the names asked for, so the closing End call
 * can reject whatever is left over. A failure throws midway, leaving the members read so far
 * already overwritten.
 */
#include "fighters/CharacterInfo.h"

#include "fighters/DefinitionReader.h"

#include <algorithm>

namespace {

// Counts slashes only: "any/slot/attachment" has two and passes, "slot/attachment" has one and
// fails. The bad entry's index goes into the error path, as in "attachmentConfigs[1]".
void CheckAttachmentConfigs(const std::vector<std::string>& configs) {
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (std::count(configs[i].begin(), configs[i].end(), '/') < 2)
            throw DefinitionReader::FieldError("attachmentConfigs" + DefinitionReader::IndexPath(i),
                                               "must name a slot and an attachment");
}

}  // namespace

// The pointer leads into hitDataList itself, so adding or removing entries can leave it dangling.
HitData* CharacterInfo::GetHitData(HitDataIndexName index) {
    auto it = std::find_if(hitDataList.begin(), hitDataList.end(), [&](const HitData& h) { return h.index == index; });
    return it == hitDataList.end() ? nullptr : &*it;
}

const HitData* CharacterInfo::GetHitData(HitDataIndexName index) const {
    // Casting const away is sound because the other overload only searches, and the result becomes
    // const again on return.
    return const_cast<CharacterInfo*>(this)->GetHitData(index);
}

void from_json(const nlohmann::json& j, CharacterInfo& info) {
    DefinitionReader::Object o(j);
    o.Required("name", info.name);
    o.Optional("isFemale", info.isFemale);
    o.Optional("isWeaponts", info.isWeaponts);
    o.Optional("animatorController", info.animatorController);
    o.Optional("attachmentConfigs", info.attachmentConfigs);
    CheckAttachmentConfigs(info.attachmentConfigs);
    o.Required("maxHP", info.maxHP);
    o.Required("maxKI", info.maxKI);
    o.Optional("moveSpd", info.moveSpd);
    o.Optional("kiColor", info.kiColor);
    o.Optional("kiColor2", info.kiColor2);
    o.Optional("ghostColor", info.ghostColor);
    o.Optional("normalMoveData", info.normalMoveData);
    o.Optional("ultimateMoveData", info.ultimateMoveData);
    o.Optional("superMoveData", info.superMoveData);
    o.Optional("chargeEnergyData", info.chargeEnergyData);
    o.Optional("atkData", info.atkData);
    o.Optional("counterStateData", info.counterStateData);
    o.Optional("teleportStateData", info.teleportStateData);
    o.Optional("dashStateData", info.dashStateData);
    o.Optional("hitDataList", info.hitDataList);
    o.Optional("soundData", info.soundData);
    o.Required("TotalDamage", info.TotalDamage);
    o.Optional("ComboAtkAnim", info.ComboAtkAnim);
    // Must stay last: a member read after it would already have been reported as unknown.
    o.End();
}
