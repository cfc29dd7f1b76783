#include "menus/BoosterPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/RewardOffer.h"
#include "services/AdsManager.h"
#include "services/TrackingManager.h"

#include <string>

namespace {

constexpr std::array<BoosterType, 3> kBoosters{BoosterType::POWER, BoosterType::HP, BoosterType::KI};

std::size_t Index(BoosterType type) { return static_cast<std::size_t>(type); }

void PlaySound(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

}  // namespace

void BoosterPopup::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    mClicks.clear();
    for (BoosterType type : kBoosters)
        if (auto* button = UseButton[Index(type)].get()) mClicks.push_back(button->onClick.Subscribe([this, type] { UseBooster(type); }));
    if (BackButton) mClicks.push_back(BackButton->onClick.Subscribe([this] { OnBack(); }));
    if (NextButton) mClicks.push_back(NextButton->onClick.Subscribe([this] { OnNext(); }));
    UpdateUI();
}

void BoosterPopup::UpdateUI() {
    GameData& data = GameData::I();
    for (BoosterType type : kBoosters) {
        std::size_t i = Index(type);
        bool armed = data.IsBoosterEnabled(type);
        if (auto* remain = RemainText[i].get())
            remain->text = data.IsPermanentBooster(type) ? std::string() : "Remain:" + std::to_string(data.GetBoosterNum(type));
        if (auto* button = UseButton[i].get()) {
            button->interactable = !armed;
            if (auto* image = button->GetComponent<engine::ui::Image>()) image->greyMaterial = armed;
        }
        if (auto* label = ButtonText[i].get())
            label->text = armed ? "Enabled" : data.HasBooster(type) ? "Use" : "Watch Ads For Free Booster";
    }
}

void BoosterPopup::UseBooster(BoosterType type) {
    PlaySound(MenuSoundIndex::CLICK);
    if (!GameData::I().HasBooster(type)) {
        ShowAds(type);
        return;
    }
    GameData::I().UseBooster(type);
    UpdateUI();
}

// A watched video pays even when the popup went meanwhile; only the refresh needs it.
void BoosterPopup::ShowAds(BoosterType type) {
    RewardOffer::Show<BoosterPopup>(this, UIIdentifier, [type](bool rewarded, BoosterPopup* self) {
        if (rewarded) {
            GameData::I().GainBooster(type, kBoostersPerVideo);
            GameData::I().UseBooster(type);
        }
        if (self) self->UpdateUI();
    });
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
