#pragma once
// The special-move templates that fighter definitions name but the game does not build yet. A match that
// uses one logs its missing template and goes on; every other "Skills/" path must be registered.

#include <set>
#include <string>

namespace testsupport {

inline const std::set<std::string>& PendingSkillTemplates() {
    static const std::set<std::string> pending = {
        "Skills/CatchAndHitSkillControl", "Skills/RopeCatchSkill", "Skills/SkillTeleportAndHitAndFireBullet",
        "Skills/SkillTeleportAndHitAndMultiHit", "Skills/SkillThrowingSnowEvent", "Skills/TeleportSkillControl",
    };
    return pending;
}

// A logged missing template that is one of those still to come.
inline bool IsPendingSkillMessage(const std::string& error) {
    const std::string prefix = "Template not found: ";
    return error.starts_with(prefix) && PendingSkillTemplates().count(error.substr(prefix.size())) > 0;
}

}  // namespace testsupport
