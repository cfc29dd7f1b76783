/*
 * Hands its advert items their location at each opening and closes with the back sound, from
 * button or back key.
 */
#include "menus/MiniIAPPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "menus/IAPStoreAdsItem.h"

void MiniIAPPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    if (mAdsItems.empty())
        for (IAPStoreAdsItem* item : gameObject()->GetComponentsInChildren<IAPStoreAdsItem>(true)) mAdsItems.emplace_back(item);
    if (BackButton && !back_.Active()) back_ = BackButton->onClick_.Subscribe([this] { Pop(); });
    for (const auto& item : mAdsItems)
        if (item) item->SetParentLocation(UIIdentifier);
}

void MiniIAPPopup::Pop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    BaseUIMenu::Pop();
}

// Goes through the button's event, so the key does what a press does; without a button it does
// nothing.
void MiniIAPPopup::HandleSafeChoice() {
    if (BackButton) BackButton->onClick_.Invoke();
}
