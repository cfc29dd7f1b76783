/*
 * Builds the events screen's component from its layout by looking up widgets by path and storing
 * them in EventsMenu. Register ties that binder to the name "UI/EventsMenu", so it has to run
 * before a screen of that name is created; the binding itself happens when the layout is built.
 * The paths are a contract with the layout: a renamed node is no longer found.
 */
#include "menus/EventScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "menus/EventsMenu.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuTemplates.h"

#include <string>

namespace EventScreenTemplates {
namespace {

using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

void BindEventsMenu(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<EventsMenu>();
    for (std::size_t i = 0; i < LimitedEventManager::kMilestoneCount; ++i) {
        std::string at = "GiftPanel/Gifts/Gift" + std::to_string(i);
        // For i = 2 this is "GiftPanel/Gifts/Gift2", the node that carries the button and
        // background image as well as the GiftEvent; its icon, tick, text and amount are children.
        engine::GameObject* cell = view.Find(at);
        if (!cell) continue;
        auto* gift = cell->AddComponent<GiftEvent>();
        gift->GiftButton = view.Get<Button>(at);
        gift->image = view.Get<Image>(at);
        gift->IconGift = view.Get<Image>(at + "/IconGift");
        gift->IconTick = view.Find(at + "/IconTick");
        gift->Text = view.Get<Text>(at + "/Text");
        // The gift and its amount label are added together, and a missing cell adds neither, so
        // the same index in both lists refers to the same gift.
        menu->GiftItems.emplace_back(gift);
        menu->AmoundText.emplace_back(view.Get<Text>(at + "/Amount"));
    }
    menu->BackButton = view.Get<Button>("BackButton");
    menu->TimeLessText = view.Get<Text>("TimePanel/TimeLessText");
    menu->scrollbar = view.Get<Image>("GiftPanel/BarBack/Bar");
    BindTopBar(view, "TopBar");
}

}  // namespace

void Register() { Corvane::UI::UiLayout::RegisterScreen("UI/EventsMenu", BindEventsMenu); }

}  // namespace EventScreenTemplates
