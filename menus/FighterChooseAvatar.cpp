/*
 * Draws one fighter tile and switches its looks between picked, focused, locked and owned. SetData
 * has to come first, since UpdateStatus does nothing without a record. Focus has no flag of its
 * own; it is read back from the tile's scale.
 */
#include "menus/FighterChooseAvatar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameData.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"

namespace {

constexpr float kPortraitScale = 1.1f;

bool IsEventFighter(CurrencyType type) { return type == CurrencyType::EVENT_SPECIAL || type == CurrencyType::EVENT_BUY_PACK; }

}  // namespace

void FighterChooseAvatar::SetData(const ConfigFighterRecord& record) {
    // Only the address is kept, so the record must outlive the tile.
    FighterData = &record;
    FighterUnlock::ShowFullPortrait(FighterAvatar.get(), record, kPortraitScale);
    if (CommingSoonImage) CommingSoonImage->SetActive(false);
}

void FighterChooseAvatar::ForceReset() {
    IsSelected = false;
    SetPicked(false);
    SetFocused(false);
}

void FighterChooseAvatar::UpdateStatus() {
    if (!FighterData) return;
    if (IsEventFighter(FighterData->price_type)) gameObject()->SetActive(LimitedEventManager::I().IsStarted());
    if (CharacterStatus.empty()) return;
    std::size_t owned = CharacterStatus.size() - 1;
    // With nine entries, a locked fighter of price type 2 shows entry 2 and an owned one entry 8.
    std::size_t shown = GameData::I().IsUnlockedFighter(FighterData->id) ? owned : static_cast<std::size_t>(FighterData->price_type);
    for (std::size_t i = 0; i < CharacterStatus.size(); ++i)
        if (CharacterStatus[i]) CharacterStatus[i]->SetActive(i == shown);
}

void FighterChooseAvatar::SetPicked(bool picked) {
    IsSelected = picked;
    if (AvatarBG) AvatarBG->interactable_ = !picked;
    if (FighterAvatar) FighterAvatar->greyMaterial = picked;
    // A picked tile loses its focus, so it is not left enlarged; unpicking leaves the focus as it
    // is.
    if (picked) SetFocused(false);
}

void FighterChooseAvatar::SetFocused(bool focused) {
    float scale = focused ? kFocusedScale : 1;
    transform()->SetLocalScale({scale, scale, 1});
}

// Works because SetFocused writes either 1.15 or exactly 1.
bool FighterChooseAvatar::IsFocused() const { return transform()->localScale().x > 1; }

void FighterChooseAvatar::SetColours(engine::Color border, engine::Color background) {
    if (AvatarBorder) AvatarBorder->color = border;
    if (auto* image = AvatarBG ? AvatarBG->GetComponent<engine::ui::Image>() : nullptr) image->color = background;
}

void FighterChooseAvatar::ShowTrial(bool shown) {
    if (TrialImage) TrialImage->SetActive(shown);
}
