#pragma once
// Loads the game's data tables at start-up and holds them for the run.

#include "framework/Singleton.h"
#include "game/GameEnums.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <vector>

struct ConfigAIRecord {
    int id = 0;
    GameDifficult difficult = GameDifficult::EASY;
};

class ConfigAI {
public:
    std::vector<ConfigAIRecord> Records;
    std::vector<ConfigAIRecord> GetAiLevel(GameDifficult difficult) const;
};
void from_json(const nlohmann::json& j, ConfigAI& t);

class ConfigDataManager : public Corvane::SingletonMono<ConfigDataManager> {
public:
    static inline std::shared_ptr<const nlohmann::json> configBattleMap;
    static inline std::shared_ptr<const nlohmann::json> configFighter;
    static inline std::shared_ptr<ConfigAI> configAI;
    static inline std::shared_ptr<const nlohmann::json> configDailyMission;

    // The callback runs once every table is loaded (at once when they already are).
    void Init(std::function<void()> callBack);
    static bool IsLoaded();

private:
    engine::Routine CRLoadTables(std::function<void()> callBack);
};
