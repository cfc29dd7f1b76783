#include "game/ConfigDataManager.h"

#include "engine/resources/Resources.h"
#include "game/FighterTableView.h"

#include <algorithm>
#include <array>

namespace {

// Card colours of the fighter lists, by colour index.
constexpr std::array<engine::Color, 5> kHeroBackgroundColor{{
    {0.55f, 0.60f, 0.68f, 1},  // free and casino
    {0.93f, 0.73f, 0.20f, 1},  // gold
    {0.33f, 0.62f, 0.95f, 1},  // diamond
    {0.45f, 0.80f, 0.40f, 1},  // adverts
    {0.78f, 0.36f, 0.90f, 1},  // bought and event
}};

bool IsEventFighter(const ConfigFighterRecord& r) {
    return r.price_type == CurrencyType::EVENT_SPECIAL || r.price_type == CurrencyType::EVENT_BUY_PACK;
}

}  // namespace

void ConfigDataManager::Init(std::function<void()> callBack) {
    if (!mInitDone && !ProgressLoadConfig()) return;
    if (callBack) callBack();
}

// The tables load in this order; the first that is missing stops the rest, and a failed load is not retried.
bool ConfigDataManager::ProgressLoadConfig() {
    using engine::Resources;
    configBattleMap = Resources::Load<ConfigBattleMap>(kBattleMapPath);
    if (!configBattleMap) return false;
    configFighter = Resources::Load<ConfigFighter>(kFighterPath);
    if (!configFighter) return false;
    configFighter->UpdateGlobalStat(kHeroBackgroundColor);
    GroupFightersByPriceType();
    ShareFighterTableWithProfile();
    configAI = Resources::Load<ConfigAI>(kAIPath);
    if (!configAI) return false;
    configDailyMission = Resources::Load<ConfigDailyMission>(kDailyMissionPath);
    if (!configDailyMission) return false;
    UpdateAvailableFighter(false);
    mInitDone = true;
    return true;
}

// The profile reads ids and prices through its own small view of the table.
void ConfigDataManager::ShareFighterTableWithProfile() {
    std::vector<FighterTableView::Entry> entries;
    for (auto& record : configFighter->records)
        entries.push_back({record.id, record.unlock_price, static_cast<int>(record.price_type)});
    FighterTableView::SetCurrent(std::make_shared<FighterTableList>(std::move(entries)));
}

void ConfigDataManager::GroupFightersByPriceType() {
    fightertypeList.clear();
    for (int type = 0; type < kCurrencyTypeCount; ++type) fightertypeList[static_cast<CurrencyType>(type)];
    for (auto& record : configFighter->records) fightertypeList[record.price_type].push_back(&record);
    for (auto& [type, list] : fightertypeList)
        std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->unlock_price < b->unlock_price; });
}

void ConfigDataManager::UpdateAvailableFighter(bool allowEvent) {
    availableFighters.clear();
    if (!configFighter) return;
    for (auto& record : configFighter->records)
        if (allowEvent || !IsEventFighter(record)) availableFighters.push_back(record.id);
}
