/*
 * Looks up fighter records, turns them into stat bars, portraits and price labels, and carries out
 * the unlocks. Buy and AddVideo are the two ways in: both leave balances, progress and ownership
 * to GameData and open the reward popup through ShowReward only once the unlock has gone through.
 * No fighter state is kept here.
 */
#include "menus/FighterUnlock.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/MenuNav.h"
#include "game/RewardData.h"

#include <algorithm>
#include <any>

namespace FighterUnlock {

const ConfigFighterRecord* Record(int id) {
    const auto& table = ConfigDataManager::configFighter;
    return table ? table->GetRecord(id) : nullptr;
}

const std::vector<ConfigFighterRecord>& Records() {
    // Static because a reference is returned, and the empty list must outlive the call.
    static const std::vector<ConfigFighterRecord> none;
    const auto& table = ConfigDataManager::configFighter;
    return table ? table->records : none;
}

float StatFill(int value, int minimum, int delta) {
    if (delta <= 0) return 1;
    // The weakest fighter keeps a tenth of the bar and the range fills the rest: value 150,
    // minimum 100 and delta 200 give 50 * 0.9 / 200 + 0.1 = 0.325. Values outside the range are
    // clamped.
    float fill = static_cast<float>(value - minimum) * 0.9f / static_cast<float>(delta) + 0.1f;
    return std::clamp(fill, 0.0f, 1.0f);
}

void ShowStats(const ConfigFighterRecord& r, const StatViews& views) {
    auto show = [](engine::ui::Text* text, engine::ui::Image* bar, int value, int minimum, int delta) {
        if (text) text->text = std::to_string(value);
        if (bar) bar->fillAmount = StatFill(value, minimum, delta);
    };
    show(views.hpText, views.hpBar, r.ConfigHp, ConfigFighter::MinHp, ConfigFighter::DeltaHp);
    show(views.dmgText, views.dmgBar, r.ConfigDmg, ConfigFighter::MinDmg, ConfigFighter::DeltaDmg);
    show(views.kiText, views.kiBar, r.ConfigKi, ConfigFighter::MinKi, ConfigFighter::DeltaKi);
}

void ShowFullPortrait(engine::ui::Image* image, const ConfigFighterRecord& record, float scale) {
    if (!image) return;
    image->sprite = FighterPortraits::AvatarFull(record);
    image->preserveAspect = true;
    auto* rect = engine::ui::RectTransform::Ensure(image->gameObject());
    // With the pivot taken from the record, position zero puts that point of the picture on the
    // anchor, not its middle.
    rect->pivot_ = FighterPortraits::FullPivot(record);
    rect->SetAnchoredPosition({0, 0});
    // Reads the size of the sprite assigned above, so it has to come after that assignment.
    rect->SetSize(image->sprite.size * scale);
}

std::optional<std::string> PriceLabel(const ConfigFighterRecord& r) {
    std::string price = std::to_string(r.unlock_price);
    switch (r.price_type) {
        case CurrencyType::GOLD:
        case CurrencyType::DIAMOND: return AmountLabel(r.unlock_price);
        case CurrencyType::ADS: return std::to_string(GameData::I().GetAdsUnlockProgress(r.id)) + "/" + price + " Ads";
        case CurrencyType::WIN: return "0/" + price + " Wins";
        default: return std::nullopt;
    }
}

bool IsSoldForCurrency(CurrencyType type) { return type == CurrencyType::GOLD || type == CurrencyType::DIAMOND; }
bool IsSold(CurrencyType type) { return IsSoldForCurrency(type) || type == CurrencyType::ADS; }

bool Buy(const ConfigFighterRecord& r, const std::string& location) {
    if (!IsSoldForCurrency(r.price_type)) return false;
    GameData& data = GameData::I();
    // Ownership is tested before any payment, so a fighter already owned is not charged again.
    if (data.IsUnlockedFighter(r.id)) return false;
    bool diamond = r.price_type == CurrencyType::DIAMOND;
    bool paid = diamond ? data.UseHardCurrency(r.unlock_price) : data.UseSoftCurrency(r.unlock_price);
    if (!paid) return false;
    data.UnlockFighter(r.id, diamond ? FighterUnlockReason::DIAMOND : FighterUnlockReason::GOLD, location);
    ShowReward(r.id);
    return true;
}

// The popup's parameters go by position: the reward type first, then the fighter id.
void ShowReward(int id) { MenuNav::PushIfBuilt(GlobalInfo::UIPopupReward, {std::any(RewardType::CHARACTER), std::any(id)}); }

bool AddVideo(int id, const std::string& location) {
    bool unlocked = GameData::I().AddAdsUnlockProgress(id, location);
    if (unlocked) ShowReward(id);
    return unlocked;
}

}  // namespace FighterUnlock
