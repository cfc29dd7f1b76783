/*
 * Turns built layouts into working popups: each binder adds a popup component to the view's root
 * and fills its references by element path. Register ties every layout name to its binder and
 * gives the shop the builder of its money tabs. Both calendars go through BindCalendar, both
 * reward popups through BindRewardPopup, and the top-up popups and the shop through
 * BindTopUpItems. The path strings must match the element names in the layout assets, and the
 * order of the array slots must match the type numbers the popups use as indices.
 */
#include "menus/RewardScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTheme.h"
#include "game/ConfigDataManager.h"
#include "game/GlobalInfo.h"
#include "menus/AdsDiamondPopup.h"
#include "menus/AdsGiftPopup.h"
#include "menus/AdsMessagePopup.h"
#include "menus/DailyGiftEventPopup.h"
#include "menus/DailyGiftPopup.h"
#include "menus/DailyTaskPopup.h"
#include "menus/IAPStoreAdsItem.h"
#include "menus/IAPStoreFreeItem.h"
#include "menus/MenuTemplates.h"
#include "menus/MiniIAPPopup.h"
#include "menus/RewardEventPopup.h"
#include "menus/RewardPopup.h"
#include "menus/RewardTypeGroups.h"
#include "menus/ShopMenu.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace RewardScreenTemplates {
namespace {

using Corvane::UI::UiLayout;
using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

constexpr const char* kDailyTaskLayout = "UI/Popup/DailyTaskPopup";
constexpr const char* kTopUpItemsPath = "Config/TopUpItems";

// `at` is put straight before each name, so it ends in "/" or is empty. The layout's own row is
// reached as "Panel/Rows/Row/ClaimedText", a row built alone as just "ClaimedText".
void BindTaskRow(const UiLayoutView& view, const std::string& at, DailyTaskPopup_Item* row) {
    row->ClaimedText = view.Get<Text>(at + "ClaimedText");
    row->UnClaimObject = view.Find(at + "UnClaimObject");
    row->ClaimButton = view.Get<Button>(at + "UnClaimObject/ClaimButton");
    row->PriceText = view.Get<Text>(at + "PriceText");
    row->EventPriceText = view.Get<Text>(at + "EventPriceText");
    row->PriceIcon = view.Get<Image>(at + "PriceIcon");
    row->ProgressBar = view.Get<Image>(at + "ProgressBack/ProgressBar");
    row->ProgressText = view.Get<Text>(at + "ProgressText");
    row->TaskDescription = view.Get<Text>(at + "TaskDescription");
}

// One row per mission in table order: the layout's first row, then copies of its row part beside it.
void MakeTaskRows(const UiLayoutView& view, DailyTaskPopup* popup) {
    // The document itself is needed besides the view, because the copies are built from its
    // "parts".
    auto layout = engine::Resources::LoadJson(kDailyTaskLayout);
    const auto& table = ConfigDataManager::configDailyMission;
    engine::GameObject* first = view.Find("Panel/Rows/Row");
    // Without the layout, the mission table or the first row, no row is bound and mItemList stays
    // empty.
    if (!layout || !table || !first) return;
    for (std::size_t i = 0; i < table->records.size(); ++i) {
        int id = table->records[i].id;
        UiLayoutView built;
        engine::GameObject* row = first;
        std::string at = "Panel/Rows/Row/";
        // Index 0 reuses the row already in the view; later ones are built as views of their own,
        // whose root is the row, hence the cleared prefix.
        if (i > 0) {
            // A minimal document: all the parts of the layout and a root that uses TaskRow, so a
            // change to that part reaches every copy.
            nlohmann::json document{{"parts", layout->value("parts", nlohmann::json::object())},
                                    {"root", {{"name", "Row"}, {"use", "TaskRow"}}}};
            built = UiLayout::Build(document, kDailyTaskLayout, popup->rowList_->transform());
            row = built.root();
            at.clear();
        }
        // A copy that failed to build is left out, and the missions after it still get their rows.
        if (!row) continue;
        auto* item = row->AddComponent<DailyTaskPopup_Item>();
        BindTaskRow(i > 0 ? built : view, at, item);
        // Named by mission id, not by position: a record with id 7 at index 2 becomes "Row7".
        row->SetName("Row" + std::to_string(id));
        item->missionId_ = id;
        popup->mItemList.emplace_back(item);
    }
}

void BindDailyTaskPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<DailyTaskPopup>();
    popup->RefreshTasks = view.Get<Button>("Panel/RefreshTasks");
    popup->BackButton = view.Get<Button>("Panel/BackButton");
    // Set before MakeTaskRows, which builds the copies under it.
    popup->rowList_ = view.Find("Panel/Rows");
    if (popup->rowList_) MakeTaskRows(view, popup);
}

// The buttons and day looks both calendars share; the day backgrounds are `sprites` followed by "Claimed",
// "Current" and "Special"; `bindCell` binds the cell of each "Panel/Days/DayN/".
template <typename Cell>
std::vector<engine::Ref<Cell>> BindCalendar(const UiLayoutView& view, CalendarPopup* popup, const std::string& sprites,
                                            const std::function<void(Cell&, const std::string&)>& bindCell) {
    popup->ButtonClaim = view.Get<Button>("Panel/Buttons/ButtonClaim");
    popup->ButtonClaimAds = view.Get<Button>("Panel/Buttons/ButtonClaimAds");
    const auto& theme = Corvane::UI::UiTheme::Current();
    popup->NormalClaimTextColor = theme.Color("softText");
    popup->CurrentClaimTextColor = theme.Color("white");
    popup->NormalClaimAmountTextColor = theme.Color("quietText");
    popup->CurrentClaimAmountTextColor = theme.Color("white");
    // The same picture as ClaimedBackgroundSprite, so changing the "Claimed" image alters both
    // looks.
    popup->NormalBackgroundSprite = sprites + "Claimed";
    popup->CurrentBackgroundSprite = sprites + "Current";
    popup->ClaimedBackgroundSprite = sprites + "Claimed";
    popup->SpecialBackgroundSprite = sprites + "Special";
    std::vector<engine::Ref<Cell>> cells;
    // Days count from 1 and stop at the first gap: with Day1 to Day7 there are seven cells, and a
    // Day9 without a Day8 is not reached. Day N therefore ends up at index N - 1.
    for (int day = 1; view.Has("Panel/Days/Day" + std::to_string(day)); ++day) {
        std::string at = "Panel/Days/Day" + std::to_string(day) + "/";
        // The component goes on the parent of Background, the day element itself, so every day
        // needs a Background to be bound.
        auto* cell = view.Find(at + "Background")->transform()->parent()->gameObject()->AddComponent<Cell>();
        cell->Background = view.Get<Image>(at + "Background");
        cell->ClaimText = view.Get<Text>(at + "ClaimText");
        cell->ClaimedFade = view.Find(at + "ClaimedFade");
        // Runs once the shared fields are set, so the callback only adds what differs between the
        // calendars.
        bindCell(*cell, at);
        cells.emplace_back(cell);
    }
    return cells;
}

void BindDailyGiftPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<DailyGiftPopup>();
    // Capturing the view by reference is enough, because BindCalendar calls the binder before it
    // returns and does not keep it.
    popup->DailyGift = BindCalendar<DailyGiftItem>(view, popup, "Generated/Gift", [&view](DailyGiftItem& cell, const std::string& at) {
        BindRewardTypeGroups(view, at, cell.RewardType, cell.RewardAmount, cell.RewardImage);
    });
}

// The event cells keep their groups by event reward kind: tokens, a fighter, advert removal.
void BindDailyGiftEventPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<DailyGiftEventPopup>();
    popup->ButtonBack = view.Get<Button>("Panel/Buttons/ButtonBack");
    popup->DailyGiftEvent = BindCalendar<DailyGiftEventItem>(view, popup, "Generated/WinterGift", [&view](DailyGiftEventItem& cell, const std::string& at) {
        // BindRewardTypeGroups fills five slots by RewardType, while the event cell has its own
        // shorter order, so the groups are bound here first and then picked out.
        std::array<engine::Ref<engine::GameObject>, kRewardTypeGroups.size()> groups;
        std::array<engine::Ref<Text>, kRewardTypeGroups.size()> amounts;
        std::array<engine::Ref<Image>, kRewardTypeGroups.size()> pictures;
        BindRewardTypeGroups(view, at, groups, amounts, pictures);
        // The position is the event's kind and the value is the RewardType to read: kind 0 takes
        // slot 4 (tokens), kind 1 slot 2 (the fighter) and kind 2 slot 3 (custom). Reordering this
        // list changes which picture a kind shows.
        constexpr std::array<RewardType, 3> kinds{RewardType::TOKEN, RewardType::CHARACTER, RewardType::CUSTOM};
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            auto type = static_cast<std::size_t>(kinds[kind]);
            cell.RewardType[kind] = groups[type];
            cell.RewardAmount[kind] = amounts[type];
            cell.RewardImage[kind] = pictures[type];
        }
    });
}

// The type groups and pictures both reward popups share.
void BindRewardPopup(const UiLayoutView& view, RewardPopup* popup) {
    popup->CloseButton = view.Get<Button>("Panel/CloseButton");
    // The index is the RewardType number, as kRewardTypeGroups follows the order of that enum:
    // "Panel/Gold" goes to slot 0 and "Panel/Token" to slot 4.
    for (std::size_t type = 0; type < kRewardTypeGroups.size(); ++type) {
        std::string group = std::string("Panel/") + kRewardTypeGroups[type];
        // A layout may lack a group, or a group its Amount label; those slots keep an empty
        // reference.
        if (!view.Has(group)) continue;
        popup->RewardTypeObject[type] = view.Find(group);
        if (view.Has(group + "/Amount")) popup->RewardAmount[type] = view.Get<Text>(group + "/Amount");
    }
    popup->CharacterIcon = view.Get<Image>("Panel/Character/CharacterIcon");
    auto sprites = [](const char* kind) {
        RewardPopup::Sprites list;
        // Gives "Generated/GoldPile0" to "Generated/GoldPile3", one for each tier PictureTier can
        // return, smallest first.
        for (std::size_t tier = 0; tier < list.size(); ++tier) list[tier] = std::string("Generated/").append(kind).append("Pile").append(std::to_string(tier));
        return list;
    };
    popup->GoldSprites = sprites("Gold");
    popup->DiamondSprites = sprites("Diamond");
    popup->TokenSprites = sprites("Token");
}

void BindRewardOnly(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<RewardPopup>();
    BindRewardPopup(view, popup);
    // Bound here and not in BindRewardPopup, because the event layout keeps its large picture at
    // another path.
    popup->GoldBigIcon = view.Get<Image>("Panel/Gold/GoldBigIcon");
    popup->DiamondBigIcon = view.Get<Image>("Panel/Diamond/DiamondBigIcon");
    popup->TokenIcon = view.Get<Image>("Panel/Token/TokenIcon");
}

void BindRewardEventPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<RewardEventPopup>();
    // Goes first: the lines below overwrite the slots it fills by RewardType, and the last one
    // copies the TokenSprites it sets.
    BindRewardPopup(view, popup);
    // Indexed by the event's own types: tokens, fighter, custom.
    popup->RewardTypeObject = {view.Find("Panel/Token"), view.Find("Panel/Character"), view.Find("Panel/Custom"), {}, {}};
    // Only tokens have an amount label, in slot 0, where the event popup's ShowReward writes it. A
    // fighter's amount is an id and is not printed.
    popup->RewardAmount = {view.Get<Text>("Panel/Token/Amount"), {}, {}, {}, {}};
    popup->GoldBigIcon = view.Get<Image>("Panel/Token/GoldBigIcon");
    popup->GoldSprites = popup->TokenSprites;
}

void BindAdsMessagePopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<AdsMessagePopup>();
    BindMessageBox(view, popup);
    // Indexed by RewardType like the groups above, but each element here is the picture itself,
    // with no group around it.
    for (std::size_t type = 0; type < kRewardTypeGroups.size(); ++type)
        popup->AdsRewardImage[type] = view.Get<Image>(std::string("Panel/RewardGroup/") + kRewardTypeGroups[type]);
}

void BindAdsDiamondPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<AdsDiamondPopup>();
    popup->ButtonYes = view.Get<Button>("Panel/ButtonYes");
    popup->ButtonNo = view.Get<Button>("Panel/ButtonNo");
    popup->RewardAmount = view.Get<Text>("Panel/RewardAmount");
    popup->FirstTimeBonus_Amount = view.Get<Text>("Panel/FirstTimeBonus_Amount");
}

void BindAdsGiftPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<AdsGiftPopup>();
    // Without the config asset the popup keeps the RewardConfig it was constructed with.
    if (auto config = engine::Resources::Load<AdsGiftConfig>(AdsGiftPopup::kConfigPath)) popup->RewardConfig = config->RewardConfig;
    for (std::size_t i = 0; i < AdsGiftPopup::kGifts; ++i) {
        // Gifts count from 0, unlike the calendar days: the first is "Panel/Gift0/".
        std::string at = "Panel/Gift" + std::to_string(i) + "/";
        AdsGiftPopup::Gift& gift = popup->gifts_[i];
        gift.RewardAmountText = view.Get<Text>(at + "RewardAmountText");
        gift.GoldIcon = view.Find(at + "GoldIcon");
        gift.DiamondIcon = view.Find(at + "DiamondIcon");
        gift.UseButton = view.Get<Button>(at + "UseButton");
        gift.AdsText = view.Get<Text>(at + "UseButton/AdsText");
        gift.StatusText = view.Get<Text>(at + "UseButton/StatusText");
    }
    popup->BackButton = view.Get<Button>("Panel/BackButton");
}

// Here `at` has no trailing slash, because it also names the item element itself. That element
// must exist; BindTopUpItems checks it before calling.
void BindFreeItem(const UiLayoutView& view, const std::string& at, RewardType type) {
    auto* item = view.Find(at)->AddComponent<IAPStoreFreeItem>();
    item->FreeRewardType = type;
    item->PackButton = view.Get<Button>(at + "/PackButton");
    item->ButtonText = view.Get<Text>(at + "/PackButton/ButtonText");
    item->RewardAmount = view.Get<Text>(at + "/RewardAmount");
    item->ClockImage = view.Get<Image>(at + "/ClockImage");
}

void BindAdsItem(const UiLayoutView& view, const std::string& at, RewardType type, int amount) {
    auto* item = view.Find(at)->AddComponent<IAPStoreAdsItem>();
    item->AdsRewardType = type;
    // The amount comes from the item asset; a free item is given only its type.
    item->AdsRewardAmount = amount;
    item->PackButton = view.Get<Button>(at + "/PackButton");
    item->ButtonText = view.Get<Text>(at + "/PackButton/ButtonText");
    item->RewardAmount = view.Get<Text>(at + "/RewardAmount");
    item->FirstTimeBonus_Text = view.Find(at + "/FirstTimeBonus_Text");
    item->FirstTimeBonus_Amount = view.Get<Text>(at + "/FirstTimeBonus_Text/FirstTimeBonus_Amount");
}

// The items of a top-up popup, as the asset lists them for its identifier; `under` is the part of their paths
// left out when they were built elsewhere.
void BindTopUpItems(const UiLayoutView& view, const std::string& id, std::string_view under = {}) {
    auto config = engine::Resources::LoadJson(kTopUpItemsPath);
    // The contains test comes before the index, since operator[] on a const json must not be asked
    // for a missing key.
    if (!config || !config->contains(id) || !(*config)[id].is_array()) {
        engine::Log::Warning("{}: no items for {}", kTopUpItemsPath, id);
        return;
    }
    for (const auto& entry : (*config)[id]) {
        // An entry that is not an object gets an empty path and is skipped below, before the other
        // value() calls, which throw on anything but an object.
        std::string at = entry.is_object() ? entry.value("element", std::string()) : std::string();
        // With `under` as "Panel/Items/", "Panel/Items/Gold" becomes "Gold". A path that does not
        // start with it is left whole.
        if (!under.empty() && at.starts_with(under)) at.erase(0, under.size());
        if (at.empty() || !view.Find(at)) continue;
        // A missing type counts as 0, gold.
        auto type = static_cast<RewardType>(entry.value("type", 0));
        // Any kind other than "free", a missing one included, makes a video item, with amount 0
        // when none is listed.
        if (entry.value("kind", std::string()) == "free")
            BindFreeItem(view, at, type);
        else
            BindAdsItem(view, at, type, entry.value("amount", 0));
    }
}

// The element at `path` ("Panel/Items") of a layout document's root, through the children lists.
const nlohmann::json* ElementAt(const nlohmann::json& root, std::string_view path) {
    // The result points into `root`, so the document must outlive it. An empty path returns the
    // root itself.
    const nlohmann::json* at = &root;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // For "Panel/Items" the first pass takes "Panel" and leaves "Items". The second finds no
        // slash, takes the rest and empties the path, which ends the loop.
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The scan does not stop at a match, so among children of the same name the last one wins.
        const nlohmann::json* next = nullptr;
        if (at->contains("children") && (*at)["children"].is_array())
            for (const auto& child : (*at)["children"])
                if (child.is_object() && child.value("name", std::string()) == step) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// The shop's Gold and Diamond tabs sell what the matching top-up sells: its items, built from the popup's own
// layout into the tab's grid, reporting their videos with the shop's location.
void BuildShopMoneyItems(ShopMenu::eShopMenuType tab, engine::GameObject* container) {
    // Every tab other than Diamond gets the gold items.
    const char* id = tab == ShopMenu::eShopMenuType::Diamond ? GlobalInfo::UIPopupDiamondIAP : GlobalInfo::UIPopupGoldIAP;
    const std::string file = std::string("UI/") + id;
    auto popup = engine::Resources::LoadJson(file);
    // `items` points into the document held by `popup`, which therefore has to stay alive until
    // the children are copied.
    const nlohmann::json* items = popup && popup->contains("root") ? ElementAt((*popup)["root"], "Panel/Items") : nullptr;
    if (!container || !items || !items->contains("children")) {
        engine::Log::Warning("{}: no items for the shop", file);
        return;
    }
    nlohmann::json root = {{"name", "Items"}, {"children", nlohmann::json::array()}};
    // Each child is taken by value, so removing its offset leaves the loaded popup layout as it
    // was.
    for (nlohmann::json child : (*items)["children"]) {
        child.erase("offset");  // the tab's grid places them
        root["children"].push_back(std::move(child));
    }
    // Textures and parts come along because the copied children may refer to them by name.
    nlohmann::json document = {{"textures", popup->value("textures", nlohmann::json::object())},
                               {"parts", popup->value("parts", nlohmann::json::object())},
                               {"root", std::move(root)}};
    UiLayoutView view = UiLayout::Build(document, file, container->transform());
    // The asset lists paths from the popup's root, but this view starts at Items, so that prefix
    // is dropped.
    BindTopUpItems(view, id, "Panel/Items/");
    engine::GameObject* built = view.root();
    if (!built) return;
    // Has to come before the next loop, which leaves `built` without items to search. That loop
    // takes child 0 each time, so the items keep their order in the grid and the count falls to
    // zero.
    for (auto* item : built->GetComponentsInChildren<IAPStoreAdsItem>(true)) item->SetParentLocation(ShopMenu::kMoneyLocation);
    while (built->transform()->childCount() > 0) built->transform()->GetChild(0)->SetParent(container->transform(), false);
    // Destroyed only when empty; otherwise the items would go with their temporary parent.
    engine::Destroy(built);
}

void RegisterTopUp(const char* id) {
    // The lambda keeps the bare pointer, so `id` must live as long as the registration; Register
    // passes string literals. The same id names the layout and the item list in the asset.
    UiLayout::RegisterScreen(std::string("UI/") + id, [id](const UiLayoutView& view) {
        auto* popup = view.root()->AddComponent<MiniIAPPopup>();
        popup->BackButton = view.Get<Button>("Panel/BackButton");
        // No prefix is dropped here, as the view is the whole popup and the listed paths fit as
        // they are.
        BindTopUpItems(view, id);
    });
}

}  // namespace

void Register() {
    UiLayout::RegisterScreen("UI/Popup/DailyTaskPopup", BindDailyTaskPopup);
    UiLayout::RegisterScreen("UI/Popup/DailyGiftPopup", BindDailyGiftPopup);
    UiLayout::RegisterScreen("UI/Popup/DailyGiftEventPopup", BindDailyGiftEventPopup);
    UiLayout::RegisterScreen("UI/Popup/RewardPopup", BindRewardOnly);
    UiLayout::RegisterScreen("UI/Popup/RewardEventPopup", BindRewardEventPopup);
    UiLayout::RegisterScreen("UI/Popup/AdsMessagePopup", BindAdsMessagePopup);
    UiLayout::RegisterScreen("UI/Popup/AdsDiamondPopup", BindAdsDiamondPopup);
    UiLayout::RegisterScreen("UI/Popup/AdsGiftPopup", BindAdsGiftPopup);
    for (const char* id : {"Popup/GoldIAPPopup", "Popup/DiamondIAPPopup", "Popup/EventIAPPopup"}) RegisterTopUp(id);
    // The shop calls this hook for its money tabs, so it has to be set before a tab is built.
    ShopMenu::moneyTabBuilder_ = BuildShopMoneyItems;
}

}  // namespace RewardScreenTemplates
