#pragma once
// Loads the game's four data tables once at start-up, groups the fighters by price type and keeps the
// roster of fighters that matches may use.

#include "framework/Singleton.h"
#include "game/ConfigAI.h"
#include "game/ConfigBattleMap.h"
#include "game/ConfigDailyMission.h"
#include "game/ConfigFighter.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ConfigDataManager : public Corvane::SingletonMono<ConfigDataManager> {
public:
    static constexpr const char* kBattleMapPath = "DataTable/ConfigBattleMap";
    static constexpr const char* kFighterPath = "DataTable/ConfigFighter";
    static constexpr const char* kAIPath = "DataTable/ConfigAI";
    static constexpr const char* kDailyMissionPath = "DataTable/ConfigDailyMission";

    static inline std::shared_ptr<ConfigBattleMap> configBattleMap;
    static inline std::shared_ptr<ConfigFighter> configFighter;
    static inline std::shared_ptr<ConfigAI> configAI;
    static inline std::shared_ptr<ConfigDailyMission> configDailyMission;
    // Fighter ids that matches draw from, in record order.
    static inline std::vector<int> availableFighters;
    // Every price type has a list (empty when no fighter has it), sorted by price.
    static inline std::map<CurrencyType, std::vector<ConfigFighterRecord*>> fightertypeList;

    // The callback runs once the tables are loaded (at once when they already are). A table that does not
    // load holds start-up for good: the loader has logged it, and the callback never runs.
    void Init(std::function<void()> callBack);
    bool InitDone() const { return mInitDone; }

    // The roster leaves the event fighters out unless the limited event allows them.
    static void UpdateAvailableFighter(bool allowEvent);

private:
    bool ProgressLoadConfig();
    static void GroupFightersByPriceType();
    static void ShareFighterTableWithProfile();

    bool mInitDone = false;
};
