#include "game/ConfigDataManager.h"

#include "engine/resources/Resources.h"

std::vector<ConfigAIRecord> ConfigAI::GetAiLevel(GameDifficult difficult) const {
    std::vector<ConfigAIRecord> out;
    for (auto& r : Records)
        if (r.difficult == difficult) out.push_back(r);
    return out;
}

void from_json(const nlohmann::json& j, ConfigAI& t) {
    for (auto& row : j.at("Records")) t.Records.push_back({row.at("id").get<int>(), static_cast<GameDifficult>(row.at("difficult").get<int>())});
}

bool ConfigDataManager::IsLoaded() { return configBattleMap && configFighter && configAI && configDailyMission; }

void ConfigDataManager::Init(std::function<void()> callBack) {
    if (IsLoaded()) {
        if (callBack) callBack();
        return;
    }
    StartRoutine(CRLoadTables(std::move(callBack)));
}

// A table that does not load holds start-up; it is tried again every frame (the loader logs it once).
engine::Routine ConfigDataManager::CRLoadTables(std::function<void()> callBack) {
    using engine::Resources;
    for (;;) {
        if (!configBattleMap) configBattleMap = Resources::LoadJson("DataTable/ConfigBattleMap");
        if (!configFighter) configFighter = Resources::LoadJson("DataTable/ConfigFighter");
        if (!configAI) configAI = Resources::Load<ConfigAI>("DataTable/ConfigAI");
        if (!configDailyMission) configDailyMission = Resources::LoadJson("DataTable/ConfigDailyMission");
        if (IsLoaded()) break;
        co_await engine::NextFrame{};
    }
    if (callBack) callBack();
}
