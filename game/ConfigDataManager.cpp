#include "game/ConfigDataManager.h"

#include "engine/resources/Resources.h"
#include "framework/ui/UiTheme.h"
#include "game/FighterTableView.h"

#include <algorithm>
#include <array>

namespace {

// The theme's card colours of the fighter lists, by colour index: free and casino, gold, diamond, adverts,
// bought and event fighters.
std::array<engine::Color, 5> HeroBackgroundColors() {
    const Corvane::UI::UiTheme& theme = Corvane::UI::UiTheme::Current();
    std::array<engine::Color, 5> colors;
    constexpr std::array<const char*, 5> kCards{"free", "gold", "diamond", "ads", "bought"};
    for (std::size_t i = 0; i < kCards.size(); ++i) colors[i] = theme.Card(kCards[i]);
    return colors;
}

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
    configFighter->UpdateGlobalStat(HeroBackgroundColors());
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
