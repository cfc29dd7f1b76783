/*
 * Holds the widget references that the template fills in and the record the card shows. The button
 * and price arrays are indexed by CurrencyType, so a slot may stay empty for a type without a
 * widget.
 */
#pragma once
// One fighter card of the shop: portrait, name, stats, the owned mark or the way to unlock it.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ConfigFighter.h"
#include "game/CurrencyType.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Corvane::UI {
class BaseUIMenu;
}

class ShopCharacterItem : public Corvane::UI::BaseUIComp {
public:
    engine::Ref<engine::ui::Image> BackgroundImage, CharacterImage;
    // Its parent is the name group.
    engine::Ref<engine::ui::Text> CharacterName;
    engine::Ref<engine::GameObject> UnlockedObject;
    std::array<engine::Ref<engine::ui::Button>, kCurrencyTypeCount> BuyButton;
    std::array<engine::Ref<engine::ui::Text>, kCurrencyTypeCount> PriceText;
    engine::Ref<engine::ui::Text> StateHpText, StateDmgText, StateKiText;
    engine::Ref<engine::ui::Image> StatHpBar, StatDmgBar, StatKiBar;

    // Null until SetData; the shop refuses to list a card in that state.
    const ConfigFighterRecord* Config() const { return mConfig; }

    void SetData(const ConfigFighterRecord& characterConfig, Corvane::UI::BaseUIMenu* parentMenu);
    void UpdateUnlocked();
    void UpdateProgress();
    void OnClicked();
    void ShowAds();

    void OnEnable() override;

private:
    void WireButtons();

    // Not owned: points at the record passed to SetData.
    const ConfigFighterRecord* mConfig = nullptr;
    engine::Ref<Corvane::UI::BaseUIMenu> mParentMenu;
    // A non-empty clicks_ also tells WireButtons that its work is done.
    std::vector<engine::Subscription> clicks_, balanceEvents_;
    // Keeps the warning about an unhandled price type to one per card.
    bool loggedUnhandled_ = false;
};
