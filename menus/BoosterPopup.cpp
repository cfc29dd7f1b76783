/*
 * Draws one row per booster and lets the player arm them before moving on to the versus screen.
 * BoosterOffer holds the rules and the state; this popup keeps no copy, so UpdateUI asks again for
 * each row on Init and after each use.
 */
#include "menus/BoosterPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/BoosterOffer.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

#include <string>

namespace {

// The enum value is the array position, so every type in kBoosters must lie between 0 and 2.
std::size_t Index(BoosterType type) { return static_cast<std::size_t>(type); }

void PlaySound(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

}  // namespace

void BoosterPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    // Drops the subscriptions of an earlier Init; without this a second Init would make one click
    // run its handler twice.
    clicks_.clear();
    for (BoosterType type : BoosterOffer::kBoosters)
        if (auto* button = UseButton[Index(type)].get()) clicks_.push_back(button->onClick_.Subscribe([this, type] { UseBooster(type); }));
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
    if (NextButton) clicks_.push_back(NextButton->onClick_.Subscribe([this] { OnNext(); }));
    UpdateUI();
}

void BoosterPopup::UpdateUI() {
    for (BoosterType type : BoosterOffer::kBoosters) {
        std::size_t i = Index(type);
        BoosterOffer::Look look = BoosterOffer::LookOf(type);
        bool armed = look == BoosterOffer::Look::Armed;
        if (auto* remain = RemainText[i].get()) remain->text = BoosterOffer::RemainLabel(type);
        if (auto* button = UseButton[i].get()) {
            // Only an armed booster is switched off and greyed. One that needs a video stays
            // clickable, since that click starts the video.
            button->interactable_ = !armed;
            if (auto* image = button->GetComponent<engine::ui::Image>()) image->greyMaterial = armed;
        }
        if (auto* label = ButtonText[i].get()) label->text = BoosterOffer::ButtonLabel(look);
    }
}

void BoosterPopup::UseBooster(BoosterType type) {
    // The refresh works on the screen it is handed and captures nothing, as it may run after a
    // video; BoosterOffer skips it when the screen is gone.
    BoosterOffer::Use<BoosterPopup>(this, type, UIIdentifier, [](BoosterPopup* self) { self->UpdateUI(); });
}

void BoosterPopup::OnBack() {
    PlaySound(MenuSoundIndex::BACK);
    Pop();
}

void BoosterPopup::OnNext() {
    PlaySound(MenuSoundIndex::CLICK);
    Pop();
    Corvane::UI::CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle);
}
