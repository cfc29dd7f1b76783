/*
 * Parses the fighter table and derives the figures and order that the fighter lists show. Once
 * from_json has filled the records, UpdateGlobalStat drops fighters with a missing definition,
 * resets the shared minima and maxima, then measures, colours and ranks each record in one pass
 * before adding it to the totals. Those totals are static, so one set serves every ConfigFighter
 * object.
 */
#include "game/ConfigFighter.h"

#include "engine/resources/Resources.h"
#include "fighters/CharacterInfo.h"
#include "game/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Card colour and base of the sort key of a price group. The bases put the groups in list order:
// free gold, advert, casino, paid gold, diamond, real money, pack, special event.
struct PriceGroup {
    std::size_t colourIndex;
    int sortBase;
};

// WIN has no group, so UpdateUIInfo leaves such a fighter's card colour and sort key as they were.
// Gold splits on price: above 0 is paid, otherwise free.
std::optional<PriceGroup> GroupOf(const ConfigFighterRecord& r) {
    switch (r.price_type) {
        case CurrencyType::GOLD: return r.unlock_price > 0 ? PriceGroup{1, 30000000} : PriceGroup{0, 0};
        case CurrencyType::DIAMOND: return PriceGroup{2, 40000000};
        case CurrencyType::ADS: return PriceGroup{3, 10000000};
        case CurrencyType::REAL_MONEY: return PriceGroup{4, 50000000};
        case CurrencyType::CASINO: return PriceGroup{0, 20000000};
        case CurrencyType::EVENT_SPECIAL: return PriceGroup{4, 70000000};
        case CurrencyType::EVENT_BUY_PACK: return PriceGroup{4, 60000000};
        case CurrencyType::WIN: break;
    }
    return std::nullopt;
}

// Within a group: by price, then by table position. A price too large for the key saturates instead of wrapping.
int SortKey(int base, int price, int index) {
    // Summed in 64 bits so that it cannot overflow before the clamp. Paid gold at price 500 and
    // index 3 gives 30000000 + 500000 + 3 = 30500003. Neighbouring bases lie 10000000 apart, so a
    // key stays inside its group for prices below 10000 and indexes below 1000.
    std::int64_t key = std::int64_t{base} + std::int64_t{price} * 1000 + index;
    return static_cast<int>(std::clamp<std::int64_t>(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::shared_ptr<CharacterInfo> LoadDefinition(const std::string& name) {
    return engine::Resources::Load<CharacterInfo>(GameConfig::FighterConfigPath(name));
}

}  // namespace

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Yields at least one name whatever the text: "a,b" gives a and b, and empty text gives a
    // single empty name. UpdateStat relies on this when it calls front() unchecked.
    for (;;) {
        std::size_t comma = level_data.find(',', start);
        names.push_back(level_data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

void ConfigFighter::UpdateGlobalStat(std::span<const engine::Color> heroBackgroundColor) {
    // Rejection comes first because the loop index goes into the sort key and the totals should
    // cover only the fighters that remain.
    RejectFightersWithoutDefinitions();
    ResetGlobalStat();
    for (std::size_t i = 0; i < records.size(); ++i) {
        UpdateStat(records[i]);
        UpdateUIInfo(records[i], static_cast<int>(i), heroBackgroundColor);
        // Reads the values UpdateStat has just written, so it has to come after it.
        AddToGlobalStat(records[i]);
    }
    DeltaHp = MaxHp - MinHp;
    DeltaDmg = MaxDmg - MinDmg;
    DeltaKi = MaxKi - MinKi;
}

// A fighter that cannot be measured cannot be built for a match either.
void ConfigFighter::RejectFightersWithoutDefinitions() {
    std::erase_if(records, [](const ConfigFighterRecord& r) {
        for (auto& name : r.GetLevelData()) {
            if (LoadDefinition(name)) continue;
            engine::Log::Error("ConfigFighter fighter {} rejected: definition {} does not load", r.id, name);
            return true;
        }
        return false;
    });
}

void ConfigFighter::UpdateStat(ConfigFighterRecord& record) {
    auto info = LoadDefinition(record.GetLevelData().front());
    if (!info) return;
    record.ConfigHp = info->maxHP;
    record.ConfigDmg = info->TotalDamage;
    record.ConfigKi = static_cast<int>(std::nearbyint(info->maxKI));
}

void ConfigFighter::UpdateUIInfo(ConfigFighterRecord& record, int index, std::span<const engine::Color> heroBackgroundColor) {
    auto group = GroupOf(record);
    if (!group) return;
    if (group->colourIndex < heroBackgroundColor.size()) record.BackgroundColor = heroBackgroundColor[group->colourIndex];
    record.SortPriority = SortKey(group->sortBase, record.unlock_price, index);
}

void ConfigFighter::ResetGlobalStat() {
    MinHp = MinDmg = MinKi = kNoMinimum;
    MaxHp = MaxDmg = MaxKi = kNoMaximum;
}

void ConfigFighter::AddToGlobalStat(const ConfigFighterRecord& record) {
    MinHp = std::min(MinHp, record.ConfigHp);
    MaxHp = std::max(MaxHp, record.ConfigHp);
    MinDmg = std::min(MinDmg, record.ConfigDmg);
    MaxDmg = std::max(MaxDmg, record.ConfigDmg);
    MinKi = std::min(MinKi, record.ConfigKi);
    MaxKi = std::max(MaxKi, record.ConfigKi);
}

void from_json(const nlohmann::json& j, ConfigFighterRecord& r) {
    j.at("id").get_to(r.id);
    j.at("name").get_to(r.name);
    r.avatar = j.value("avatar", std::string());
    r.avatar_full = j.value("avatar_full", std::string());
    j.at("level_data").get_to(r.level_data);
    j.at("ai_level").get_to(r.ai_level);
    j.at("unlock_price").get_to(r.unlock_price);
    auto priceName = j.at("price_type").get<std::string>();
    auto price = ParseCurrencyType(priceName);
    // Throwing keeps a misspelt currency from passing as GOLD, the field's default. Of all the
    // fields read here, only the two avatar paths may be missing.
    if (!price) throw std::invalid_argument("unknown price type " + priceName);
    r.price_type = *price;
}

void from_json(const nlohmann::json& j, ConfigFighter& t) { ReadDataTable(j, t, "ConfigFighter"); }
