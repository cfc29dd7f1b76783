#include "menus/RatePopup.h"

#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "menus/Links.h"

void RatePopup::Start() {
    if (ButtonNo) clicks_.push_back(ButtonNo->onClick_.Subscribe([this] { Pop(); }));
    if (ButtonYes) clicks_.push_back(ButtonYes->onClick_.Subscribe([this] { RateGame(); }));
}

void RatePopup::Pop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

// Rated first: the store page may not open, and the player should not be asked again for that.
void RatePopup::RateGame() {
    GameData::I().SetRateStatus(true);
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    BaseUIMenu::Pop();
    const Links& links = Links::Current();
    Links::Open("store page", links.StoreHost.empty() ? std::string() : links.StorePage());
}
