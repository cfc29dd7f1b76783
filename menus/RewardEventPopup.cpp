#include "menus/RewardEventPopup.h"

// Tokens use the gold picture slot and the first amount label of the event's layout.
bool RewardEventPopup::ShowReward(int type, int amount) {
    switch (static_cast<RewardEventType>(type)) {
        case RewardEventType::TOKEN:
            ShowPicture(GoldBigIcon, GoldSprites, PictureTier(RewardType::TOKEN, amount));
            ShowAmount(0, amount);
            return true;
        case RewardEventType::CHARACTER: ShowFighter(amount); return true;
        default: return false;
    }
}
