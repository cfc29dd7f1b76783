/*
 * Builds the casino layout and wires its named objects into the menu component that drives the
 * wheel. Register ties two template names to the same builder, which differs only in the component
 * class it adds and in whether the winter background is on. The component is added first and
 * filled afterwards, so the menu's references are set by the time the builder returns the root.
 */
#include "menus/CasinoScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "game/GlobalInfo.h"
#include "menus/CasinoMenu.h"
#include "menus/CasinoRewardItem.h"
#include "menus/MenuTemplates.h"
#include "menus/RewardTypeGroups.h"

#include <array>
#include <string>

namespace CasinoScreenTemplates {
namespace {

using Corvane::UI::UiLayout;
using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Text;

constexpr const char* kLayout = "UI/CasinoMenu";
void BindSlot(const UiLayoutView& view, const std::string& at, CasinoRewardItem* item) {
    BindRewardTypeGroups(view, at + "/", item->_RewardType, item->RewardAmount, item->RewardImage);
}

// Slot k of the layout becomes RewardItem[k], so the numbers in the object names must follow the
// order of the reward table. With k = 3 the path is "Wheel/RotateObject/Slot3".
void BindCasino(const UiLayoutView& view, CasinoMenu* menu) {
    for (std::size_t k = 0; k < CasinoMenu::kSlotCount; ++k) {
        std::string at = "Wheel/RotateObject/Slot" + std::to_string(k);
        engine::GameObject* slot = view.Find(at);
        // A slot absent from the layout leaves its RewardItem entry unset and the other slots
        // unaffected.
        if (!slot) continue;
        auto* item = slot->AddComponent<CasinoRewardItem>();
        BindSlot(view, at, item);
        menu->RewardItem[k] = item;
    }
    menu->RotateObject = view.Find("Wheel/RotateObject");
    menu->BackButton = view.Get<Button>("BackButton");
    menu->FreeButton = view.Get<Button>("SpinPanel/FreeButton");
    menu->SoftCurrencyButton = view.Get<Button>("SpinPanel/SoftCurrencyButton");
    menu->SoftCurrencyPrice = view.Get<Text>("SpinPanel/SoftCurrencyButton/SoftCurrencyPrice");
    menu->FreeCountdown = view.Get<Text>("SpinPanel/FreeCountdown");
    menu->AdsButton = view.Get<Button>("SpinPanel/AdsButton");
    BindTopBar(view, "TopBar");
}

template <typename Screen>
engine::GameObject* Make(engine::Transform* parent, bool winter) {
    UiLayoutView view = UiLayout::Build(kLayout, parent);
    // No root means the layout could not be built, and the caller gets null instead of a
    // half-bound screen.
    if (!view.root()) return nullptr;
    BindCasino(view, view.root()->AddComponent<Screen>());
    if (auto* look = view.Find("EventBG")) look->SetActive(winter);
    return view.root();
}

}  // namespace

void Register() {
    engine::Resources::RegisterTemplate(std::string("UI/") + GlobalInfo::UIMenuCasino,
                                        [](engine::Transform* parent) { return Make<CasinoMenu>(parent, false); });
    engine::Resources::RegisterTemplate(std::string("UI/") + GlobalInfo::UIMenuCasinoEvent,
                                        [](engine::Transform* parent) { return Make<CasinoEventMenu>(parent, true); });
}

}  // namespace CasinoScreenTemplates
