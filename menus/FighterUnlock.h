#pragma once
// What the fighter lists share: the stat bars, the price label of a locked fighter, paying for one with gold or
// diamonds and unlocking one with rewarded videos, and the fighter reward popup that follows an unlock.

#include "game/ConfigFighter.h"
#include "menus/RewardOffer.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace FighterUnlock {

// The record of a fighter id, or null.
const ConfigFighterRecord* Record(int id);
// Every record in table order; empty without a table.
const std::vector<ConfigFighterRecord>& Records();

// Share of a stat bar: 10 % for the table's weakest, full for its strongest; full when every fighter is equal.
float StatFill(int value, int minimum, int delta);

struct StatViews {
    engine::ui::Text* hpText = nullptr;
    engine::ui::Text* dmgText = nullptr;
    engine::ui::Text* kiText = nullptr;
    engine::ui::Image* hpBar = nullptr;
    engine::ui::Image* dmgBar = nullptr;
    engine::ui::Image* kiBar = nullptr;
};
void ShowStats(const ConfigFighterRecord& record, const StatViews& views);

// The full-body picture on an image, centred at the neck, `scale` times its size.
void ShowFullPortrait(engine::ui::Image* image, const ConfigFighterRecord& record, float scale);

// The buy label of a locked fighter: "x<price>", "<watched>/<price> Ads", "0/<price> Wins"; none for the
// price types whose label the layout keeps.
std::optional<std::string> PriceLabel(const ConfigFighterRecord& record);
// Gold and diamond fighters are bought, advert fighters watched for; the others come from elsewhere.
bool IsSoldForCurrency(CurrencyType type);
bool IsSold(CurrencyType type);

// Pays a gold or diamond fighter and unlocks it with the reward popup; false when nothing was bought (a short
// balance opens the top-up popup; other price types never charge anything).
bool Buy(const ConfigFighterRecord& record, const std::string& location);
// The reward popup of an unlocked fighter.
void ShowReward(int id);

// One watched video; true when it unlocked the fighter (the reward popup is then asked for).
bool AddVideo(int id, const std::string& location);

// A rewarded video towards an advert fighter: a watched video adds one, and the one that completes the unlock
// opens the reward popup. `onDone` learns whether the fighter is now unlocked, with the screen or null.
template <typename Screen>
bool WatchForUnlock(Screen* screen, int id, const std::string& videoLocation, const std::string& unlockLocation,
                    std::function<void(bool unlocked, Screen* screen)> onDone) {
    return RewardOffer::Show<Screen>(screen, videoLocation, [id, unlockLocation, onDone = std::move(onDone)](bool rewarded, Screen* self) {
        if (!rewarded) return;
        bool unlocked = AddVideo(id, unlockLocation);
        if (onDone) onDone(unlocked, self);
    });
}

}  // namespace FighterUnlock
