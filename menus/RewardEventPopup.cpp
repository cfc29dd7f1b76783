#include "menus/RewardEventPopup.h"

void RewardEventPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    int type = 0, amount = 0;
    ReadParams(initParams, type, amount);
    switch (static_cast<RewardEventType>(type)) {
        case RewardEventType::TOKEN:
            ShowPicture(GoldBigIcon, GoldSprites, PictureTier(RewardType::TOKEN, amount));
            ShowAmount(0, amount);
            break;
        case RewardEventType::CHARACTER: ShowFighter(amount); break;
        default: RefuseType(); return;
    }
    ShowGroup(static_cast<std::size_t>(type));
}
