/*
 * Collects the records of one difficulty; the returned pointers lead into records and hold only
 * until that list changes.
 */
#include "game/ConfigAI.h"

std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(int difficult) const {
    std::vector<const ConfigAIRecord*> out;
    for (auto& record : records)
        if (record.diffcult == difficult) out.push_back(&record);
    return out;
}

void from_json(const nlohmann::json& j, ConfigAI& t) { ReadDataTable(j, t, "ConfigAI"); }
