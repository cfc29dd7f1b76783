/*
 * Connects two screen layouts to the menu classes that drive them. Register gives UiLayout one
 * bind function per layout path; each function adds its menu component to the view's root and
 * fills the component's references by element path. The path strings here therefore have to match
 * the element names in the layouts.
 */
#include "menus/BattleScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "menus/BoosterPopup.h"
#include "menus/PreBattleMenu.h"

#include <array>
#include <string>

namespace BattleScreenTemplates {

namespace {

using Corvane::UI::UiLayoutView;
using engine::ui::Image;
using engine::ui::Text;

void BindPreBattle(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<PreBattleMenu>();
    menu->EventBG = view.Find("EventBG");
    for (bool player : {true, false}) {
        // The first pass reads "P1", "P1/P1Image" and "P1/P1NamePlate/P1NameText"; the second
        // reads the same paths with P2.
        std::string side = player ? "P1" : "P2";
        engine::GameObject* holder = view.Find(side);
        (player ? menu->P1 : menu->P2) = holder ? holder->transform() : nullptr;
        (player ? menu->P1Image : menu->P2Image) = view.Get<Image>(side + "/" + side + "Image");
        (player ? menu->P1NameText : menu->P2NameText) = view.Get<Text>(side + "/" + side + "NamePlate/" + side + "NameText");
    }
    for (std::size_t i = 0; i < menu->AvatarBG.size(); ++i) {
        // Slot 0 reads "AvatarBG0" and "AvatarBG0/Window/SelectedCharacterSmallAvatar0"; the size
        // of the menu's array decides how many slots are looked up.
        std::string slot = "AvatarBG" + std::to_string(i);
        menu->AvatarBG[i] = view.Get<Image>(slot);
        menu->SelectedCharacterSmallAvatar[i] = view.Get<Image>(slot + "/Window/SelectedCharacterSmallAvatar" + std::to_string(i));
    }
}

// The rows follow BoosterType's order.
constexpr std::array<const char*, 3> kRows{"POWER", "HP", "KI"};

void BindBoosterPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<BoosterPopup>();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The index selects both the row name and the popup's array entry, so i = 1 ties
        // "Panel/HP/UseButton" to the HP booster. Reordering kRows alone would put a button on the
        // wrong booster.
        std::string row = std::string("Panel/") + kRows[i];
        popup->RemainText[i] = view.Get<Text>(row + "/RemainText");
        popup->UseButton[i] = view.Get<engine::ui::Button>(row + "/UseButton");
        popup->ButtonText[i] = view.Get<Text>(row + "/UseButton/Label");
    }
    popup->BackButton = view.Get<engine::ui::Button>("Panel/BackButton");
    popup->NextButton = view.Get<engine::ui::Button>("Panel/NextButton");
}

}  // namespace

void Register() {
    Corvane::UI::UiLayout::RegisterScreen("UI/PreBattle", BindPreBattle);
    Corvane::UI::UiLayout::RegisterScreen("UI/Popup/BoosterPopup", BindBoosterPopup);
}

}  // namespace BattleScreenTemplates
