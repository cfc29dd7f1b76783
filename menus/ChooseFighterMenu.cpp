/*
 * Lets the player pick fighters and start the match. pick_ holds the slots, the focus and the free
 * try, while the tiles, portraits and buttons are redrawn from it: FocusId shows a fighter,
 * Refresh colours the tiles and UpdateSelectButton chooses which buttons appear. Handlers change
 * pick_ first and redraw afterwards. At slot 0 the fight button stores the fighter and moves on;
 * at later slots it starts the match through GoFight. Fighter tiles stay in the order of the
 * fighter records, and only their place on screen is sorted.
 */
#include "menus/ChooseFighterMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/BoosterOffer.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterChooseAvatar.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MessagePopup.h"
#include "menus/ShopMenu.h"
#include "menus/StoryModeMenu.h"
#include "menus/TournamentManager.h"
#include "menus/MenuWidgets.h"
#include "services/AdsManager.h"
#include "services/GameRemoteConfig.h"

#include <algorithm>
#include <any>

namespace {

void Play(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

bool IsShown(const engine::Ref<engine::ui::Button>& button) { return button && button->gameObject()->activeSelf(); }

bool Owned(int id) { return GameData::I().IsUnlockedFighter(id); }

// These modes offer neither free tries nor boosters.
bool NoTrialMode(GameMode mode) { return mode == GameMode::TOURNAMENT || mode == GameMode::TRAINING; }

// Greys the picture along with the click state, so a dead button also looks dead.
void SetClickable(engine::ui::Button* button, bool clickable) {
    if (!button) return;
    button->interactable_ = clickable;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->greyMaterial = !clickable;
}

// A free try is offered for every fighter the player could come to own by playing.
bool CanBeTried(CurrencyType type) {
    return type != CurrencyType::REAL_MONEY && type != CurrencyType::EVENT_SPECIAL && type != CurrencyType::EVENT_BUY_PACK;
}

}  // namespace

// Sorts by key and then moves the owned fighters to the front. Ids 1, 2, 3 with keys 5, 0, 5 sort
// to 2, 1, 3; if only 3 is owned the result is 3, 2, 1.
std::vector<int> ChooseFighterMenu::DisplayOrder(const std::vector<int>& ids, const std::function<int(int)>& sortKey,
                                                 const std::function<bool(int)>& isOwned) {
    std::vector<int> order = ids;
    // Keys may tie (every WIN fighter has key 0): the id decides then.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        int ka = sortKey(a), kb = sortKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    // The partition has to be stable, or the order by key would be lost within the two groups.
    std::stable_partition(order.begin(), order.end(), isOwned);
    return order;
}

// Once, on the first push: the template has set the references by then.
void ChooseFighterMenu::Build() {
    if (built_) return;
    built_ = true;
    const auto& records = FighterUnlock::Records();
    for (std::size_t i = 0; i < Fighter.size(); ++i) {
        FighterChooseAvatar* tile = Fighter[i].get();
        if (!tile) continue;
        // Tiles without a record are hidden and get no click handler.
        if (i >= records.size()) {
            tile->gameObject()->SetActive(false);
            continue;
        }
        tile->SetData(records[i]);
        // The handler captures the id, not the tile's position, so sorting the tiles cannot make
        // it pick the wrong fighter.
        int id = records[i].id;
        if (tile->AvatarBG) clicks_.push_back(tile->AvatarBG->onClick_.Subscribe([this, id] { OnAvatarClicked(id); }));
    }
    Refresh();
    if (FreeTry_FightButton) clicks_.push_back(FreeTry_FightButton->onClick_.Subscribe([this] { OnFreeTryClicked(); }));
    if (FightButton) clicks_.push_back(FightButton->onClick_.Subscribe([this] { OnFightButtonClicked(); }));
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
    if (showUnlockButton_) clicks_.push_back(showUnlockButton_->onClick_.Subscribe([this] {
        Play(MenuSoundIndex::CLICK);
        ShowUnlockPopup();
    }));
    // One handler serves every buy button, because it reads the price type from the focused
    // fighter.
    for (const auto& button : BuyButton)
        if (button) clicks_.push_back(button->onClick_.Subscribe([this] { OnBuyButtonClicked(); }));
    // Each booster owns two neighbouring buttons, 2t for the video and 2t + 1 for use; a type of
    // value 1 has buttons 2 and 3.
    for (BoosterType type : BoosterOffer::kBoosters)
        for (std::size_t b = 2 * static_cast<std::size_t>(type); b < 2 * static_cast<std::size_t>(type) + 2; ++b)
            if (BoosterUseButton[b]) clicks_.push_back(BoosterUseButton[b]->onClick_.Subscribe([this, type] { UseBooster(type); }));
    MenuWidgets::Show(P1.get(), true);
}

void ChooseFighterMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    // Build must come first, since it gives the tiles their records. pick_.Begin then has to
    // precede ShowSlot and FocusId, which read the slots from it.
    Build();
    SortUI();
    pick_.Begin(GameData::I().GetUnlockedFighters(), FreeTriesAllowed());
    HasSelectFreeTry = false;
    for (const auto& tile : Fighter)
        if (tile) tile->ForceReset();
    for (int slot = 0; slot < TeamPick::kSlots; ++slot) ShowSlot(slot);
    const std::vector<int>& last = GameData::I().LastSelectFighter();
    // With no earlier selection the empty id makes FocusId fall back to the next fighter pick_
    // suggests.
    FocusId(last.empty() ? TeamPick::kEmpty : last.front());
    Corvane::Ads::AdsManager::I()->ShowBanner();
    // Recomputes the free try and redraws tiles, buttons and boosters, so it follows the focus
    // change.
    OnAdsUpdated();
    // Hides the text's parent, so whatever else sits under that parent disappears with the name.
    if (!NameText.empty() && NameText[0] && NameText[0]->transform()->parent())
        NameText[0]->transform()->parent()->gameObject()->SetActive(GameRemoteConfig::AllowCharacterName);
}

bool ChooseFighterMenu::FreeTriesAllowed() const {
    return !NoTrialMode(GameData::I().CurrentGameMode()) && DailyTaskManager::I()->CanFreeTry();
}

void ChooseFighterMenu::OnEnable() {
    // An unlock changes the tile colours, the order of the tiles and the buttons, so all three are
    // redone. OnDisable drops these subscriptions, which keeps repeated enabling from stacking
    // them up.
    for (auto handler : {&ChooseFighterMenu::Refresh, &ChooseFighterMenu::SortUI, &ChooseFighterMenu::UpdateSelectButton})
        unlockEvents_.push_back(GameData::EventOnCharacterUnlocked.Subscribe([this, handler] { (this->*handler)(); }));
    countdownRunning_ = true;
    countdownWait_ = 0;
    TurnOnOffEvent();
}

void ChooseFighterMenu::OnDisable() {
    unlockEvents_.clear();
    countdownRunning_ = false;
}

void ChooseFighterMenu::TurnOnOffEvent() { MenuWidgets::Show(EventBG.get(), LimitedEventManager::I().IsActivateNow()); }

// The trial countdown: checked at once and then every second until a try is there again.
void ChooseFighterMenu::Update() {
    if (!countdownRunning_) return;
    // Unscaled time keeps the countdown going even when game time is slowed or stopped.
    countdownWait_ -= engine::Time::unscaledDeltaTime();
    if (countdownWait_ > 0) return;
    countdownWait_ = kTrialCheckSeconds;
    UpdateTrialCountdown();
}

void ChooseFighterMenu::UpdateTrialCountdown() {
    if (DailyTaskManager::I()->CanFreeTry()) {
        // Only OnEnable starts the countdown again, so a try used up while the screen stays
        // enabled does not restart it.
        countdownRunning_ = false;
        return;
    }
    if (TrialCooldownText)
        TrialCooldownText->text =
            std::string("Next Trial: ").append(Corvane::Utility::TimeFormat(static_cast<float>(DailyTaskManager::I()->NextResetRemainSeconds())));
}

// Finds the record's index and returns the tile at the same index. The result is null for a
// negative or unknown id, for a record beyond the last tile and for an unset tile, so callers must
// check it.
FighterChooseAvatar* ChooseFighterMenu::TileOf(int id) const {
    int index = id < 0 ? -1 : [&] {
        const auto& records = FighterUnlock::Records();
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].id == id) return static_cast<int>(i);
        return -1;
    }();
    if (index < 0 || static_cast<std::size_t>(index) >= Fighter.size()) return nullptr;
    return Fighter[static_cast<std::size_t>(index)].get();
}

// Only the sibling index changes. Reordering Fighter itself would break TileOf and Refresh, which
// pair tile i with record i.
void ChooseFighterMenu::SortUI() {
    const auto& records = FighterUnlock::Records();
    std::size_t count = std::min(records.size(), Fighter.size());
    std::vector<int> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(records[i].id);
    auto key = [](int id) {
        const ConfigFighterRecord* r = FighterUnlock::Record(id);
        return r ? r->SortPriority : 0;
    };
    int place = 0;
    for (int id : DisplayOrder(ids, key, Owned)) {
        FighterChooseAvatar* tile = TileOf(id);
        if (!tile) continue;
        // place advances only for tiles that exist, so the visible order has no gaps.
        tile->transform()->SetSiblingIndex(place++);
        tile->UpdateStatus();
    }
}

// A slot's background and small portrait: the fighter's card colour, or grey and empty.
void ChooseFighterMenu::ShowSlot(int slot) {
    auto i = static_cast<std::size_t>(slot);
    // An empty slot has no record, and the null result selects the empty look below.
    const ConfigFighterRecord* r = FighterUnlock::Record(pick_.SlotId(slot));
    if (auto* background = BGSelectedCharacterSmallAvatar[i].get()) background->color = r ? r->BackgroundColor : emptySlotColor_;
    engine::ui::Image* avatar = SelectedCharacterSmallAvatar[i].get();
    if (!avatar) return;
    avatar->gameObject()->SetActive(r != nullptr);
    if (r) avatar->sprite = FighterPortraits::Avatar(*r);
}

void ChooseFighterMenu::FocusId(int id) {
    // An unknown id is replaced by pick_'s suggestion, which may itself have no record; r is then
    // null and the slot is shown empty.
    if (!FighterUnlock::Record(id)) id = pick_.NextFocus();
    // Must happen before pick_.Focus, which overwrites the id of the tile to release.
    if (FighterChooseAvatar* previous = TileOf(pick_.FocusedId())) previous->SetFocused(false);
    pick_.Focus(id);
    int slot = pick_.CurrentSlot();
    ShowSlot(slot);
    const ConfigFighterRecord* r = FighterUnlock::Record(id);
    // Slots 0 and 1 belong to side 0, slots 2 and 3 to side 1; each side shares one large portrait
    // and one name.
    auto side = static_cast<std::size_t>(slot / 2);
    engine::ui::Image* big = side < BigAvatar.size() ? BigAvatar[side].get() : nullptr;
    if (big) big->gameObject()->SetActive(r != nullptr);
    if (side < NameText.size() && NameText[side]) NameText[side]->text = r ? r->name : std::string();
    // With nobody to show, the portrait is hidden and the name cleared, while the stat texts and
    // bars keep their last values.
    if (!r) return;
    FighterUnlock::ShowFullPortrait(big, *r, kBigAvatarScale);
    if (FighterChooseAvatar* tile = TileOf(id)) tile->SetFocused(true);
    FighterUnlock::ShowStats(*r, {StateHpText.get(), StateDmgText.get(), StateKiText.get(), StatHpBar.get(), StatDmgBar.get(), StatKiBar.get()});
}

void ChooseFighterMenu::Refresh() {
    const auto& records = FighterUnlock::Records();
    bool offersTry = pick_.OffersFreeTry();
    for (std::size_t i = 0; i < records.size() && i < Fighter.size(); ++i) {
        FighterChooseAvatar* tile = Fighter[i].get();
        if (!tile) continue;
        const ConfigFighterRecord& r = records[i];
        bool owned = Owned(r.id);
        // The badge needs all three: not owned, a price type that allows trying, and a try still
        // on offer in pick_.
        bool badge = !owned && CanBeTried(r.price_type) && offersTry;
        tile->ShowTrial(badge);
        engine::Color border = owned || badge ? BorderNormalColor : BorderLockedColor;
        // Focus wins over picked, and picked over the rest. Among the rest, a fighter that can be
        // tried gets the same border as an owned one.
        if (tile->IsFocused()) tile->SetColours(BorderSelectedColor, r.BackgroundColor);
        else if (tile->IsSelected) tile->SetColours(BorderSelectedColor, emptySlotColor_);
        else tile->SetColours(border, r.BackgroundColor);
    }
}

void ChooseFighterMenu::UpdateSelectButton() {
    const ConfigFighterRecord* r = FighterUnlock::Record(pick_.FocusedId());
    bool owned = r && Owned(r->id);
    MenuWidgets::Show(FightButton, owned);
    MenuWidgets::Show(showUnlockButton_, r && !owned);
    // The free try sits beside the unlock button, never beside the fight button, since it requires
    // a fighter the player does not own.
    MenuWidgets::Show(FreeTry_FightButton, r && !owned && pick_.OffersFreeTry() && r->price_type != CurrencyType::REAL_MONEY);
    if (owned) {
        // The wait for the next trial is shown only with an owned fighter in focus and no try
        // left; otherwise the buy group is handled instead.
        MenuWidgets::Show(TrialCooldownText, !DailyTaskManager::I()->CanFreeTry());
        MenuWidgets::Show(buyGroup_.get(), false);
        // At slot 0 the click only picks, so the label is CHOOSE. Later slots show NEXT in a
        // tournament, because its own menu comes first, and FIGHT in other modes.
        if (FightButtonText)
            FightButtonText->text = pick_.CurrentSlot() == 0 ? "CHOOSE" : GameData::I().CurrentGameMode() == GameMode::TOURNAMENT ? "NEXT" : "FIGHT";
        return;
    }
    MenuWidgets::Show(TrialCooldownText, false);
    // Nothing focused (no owned fighter left to pick): nothing to buy either.
    MenuWidgets::Show(buyGroup_.get(), r != nullptr);
    if (r) UpdateBuyButton();
}

void ChooseFighterMenu::UpdateBuyButton() {
    const ConfigFighterRecord* r = FighterUnlock::Record(pick_.FocusedId());
    if (!r) return;
    // The price type's numeric value is the index into both BuyButton and PriceText, so the order
    // of those arrays must follow the enum.
    auto p = static_cast<std::size_t>(r->price_type);
    for (std::size_t i = 0; i < BuyButton.size(); ++i) MenuWidgets::Show(BuyButton[i], i == p);
    // By now the loop above has hidden every buy button, so an unhandled price type leaves none on
    // screen.
    if (p >= BuyButton.size()) {
        engine::Log::Warning("Unhandle price type");
        return;
    }
    // A fighter without a price label keeps the text already on the button.
    if (auto label = FighterUnlock::PriceLabel(*r); label && PriceText[p]) PriceText[p]->text = *label;
    if (engine::ui::Button* button = BuyButton[p].get())
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->greyMaterial = !button->interactable_;
}

void ChooseFighterMenu::OnAdsUpdated(bool) {
    // Must precede Refresh and UpdateSelectButton, which both ask pick_ whether a free try is
    // offered.
    pick_.SetFreeTryAvailable(FreeTriesAllowed());
    Refresh();
    UpdateSelectButton();
    bool boosters = !NoTrialMode(GameData::I().CurrentGameMode());
    MenuWidgets::Show(boosterPanel_.get(), boosters);
    if (boosters) UpdateUIBooster();
    if (!IsShown(FightButton)) UpdateBuyButton();
}

void ChooseFighterMenu::UpdateUIBooster(bool) {
    for (BoosterType type : BoosterOffer::kBoosters) {
        auto t = static_cast<std::size_t>(type);
        if (BoosterRemainText[t]) BoosterRemainText[t]->text = BoosterOffer::RemainLabel(type);
        BoosterOffer::Look look = BoosterOffer::LookOf(type);
        bool watch = look == BoosterOffer::Look::Watch;
        engine::ui::Button* video = BoosterUseButton[2 * t].get();
        engine::ui::Button* use = BoosterUseButton[2 * t + 1].get();
        if (video) video->gameObject()->SetActive(watch);
        if (use) use->gameObject()->SetActive(!watch);
        // An armed booster shows the use button but disables it, so it cannot be used again while
        // armed.
        SetClickable(watch ? video : use, look != BoosterOffer::Look::Armed);
        if (auto* label = BoosterButtonText[watch ? 2 * t : 2 * t + 1].get()) label->text = BoosterOffer::ButtonLabel(look);
    }
}

void ChooseFighterMenu::OnAvatarClicked(int fighterID) {
    Play(MenuSoundIndex::CHOOSE);
    // The focus moves first, because the two calls after it read the focused fighter from pick_
    // and the tiles.
    FocusId(fighterID);
    UpdateSelectButton();
    Refresh();
}

void ChooseFighterMenu::OnFreeTryClicked() {
    // The flag is static and so outlives this screen: while it is set, a click goes straight on
    // without another video.
    if (FreeTryAdsActivated) OnFightButtonClicked();
    else ShowAdsFreeTry();
}

void ChooseFighterMenu::OnFightButtonClicked() {
    // Slot 0 still needs a partner, so the fighter is stored and the focus moves on. From slot 1
    // the focused fighter completes the team.
    if (pick_.CurrentSlot() <= 0) SelectCharacter();
    else GoFight();
}

void ChooseFighterMenu::SelectCharacter() {
    int id = pick_.FocusedId();
    FighterChooseAvatar* tile = TileOf(id);
    if (!tile) return;
    int next = pick_.Select(Owned);
    // The public flag mirrors pick_ and has to be copied again after each Select or Undo.
    HasSelectFreeTry = pick_.HasSelectFreeTry();
    tile->SetPicked(true);
    // Emptying the focus first keeps FocusId from treating the tile just picked as the previous
    // focus and changing its state again.
    pick_.Focus(TeamPick::kEmpty);
    FocusId(next);
    if (next == TeamPick::kEmpty) ShowSlot(pick_.CurrentSlot());
    Refresh();
    UpdateSelectButton();
}

void ChooseFighterMenu::OnBack() {
    Play(MenuSoundIndex::BACK);
    // Back first takes away the last pick; the screen closes only when there was nothing to undo.
    if (!UnSelect()) MenuNav::PushAndClose(GlobalInfo::UIMenuGameMode, this);
}

bool ChooseFighterMenu::UnSelect() {
    // Remembered before Undo, which can move to another slot; the slot that was left must still be
    // redrawn.
    int slot = pick_.CurrentSlot();
    if (slot >= 1)
        if (FighterChooseAvatar* focused = TileOf(pick_.FocusedId())) focused->SetFocused(false);
    bool undone = pick_.Undo(Owned);
    HasSelectFreeTry = pick_.HasSelectFreeTry();
    if (undone) ShowSlot(slot);
    // After Undo this is the fighter being returned to, so its tile loses the picked mark and
    // takes the focus again. When nothing was undone, the current fighter is simply focused once
    // more.
    int back = pick_.FocusedId();
    if (FighterChooseAvatar* tile = TileOf(back)) tile->SetPicked(false);
    pick_.Focus(TeamPick::kEmpty);
    FocusId(back);
    Refresh();
    UpdateSelectButton();
    return undone;
}

void ChooseFighterMenu::GoFight() {
    // Over the versus screen the match is already on its way.
    if (Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIMenuPreBattle)) return;
    Play(MenuSoundIndex::CLICK);
    auto* game = GameManager::I();
    // The first team is always slots 0 and 1.
    game->P1FighterID = {pick_.SlotId(0), pick_.SlotId(1)};
    switch (GameData::I().CurrentGameMode()) {
        case GameMode::TOURNAMENT:
            // A refused roster leaves this screen open with a message, so the player can change
            // the team.
            if (!TournamentManager::I().EnterTournament(game->P1FighterID)) {
                MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage, {std::string("Tournament"), std::string(TournamentManager::kRosterTooSmall)});
                return;
            }
            MenuNav::PushAndClose(GlobalInfo::UIMenuTournament, this);
            return;
        case GameMode::STORY:
            // The mission decides the opponents in story mode; without a current mission slots 2
            // and 3 are used, as in the other modes.
            if (const StoryModeMission* mission = StoryModeMenu::CurrentMission())
                game->P2FighterID = {mission->CharacterIds[0], mission->CharacterIds[1]};
            else game->P2FighterID = {pick_.SlotId(2), pick_.SlotId(3)};
            break;
        default: game->P2FighterID = {pick_.SlotId(2), pick_.SlotId(3)}; break;
    }
    // The versus screen is pushed while this one stays open beneath it, so a second click could
    // still arrive; the test at the top of the method stops it.
    MenuNav::PushIfBuilt(GlobalInfo::UIMenuPreBattle);
}

void ChooseFighterMenu::OnBuyButtonClicked() {
    Play(MenuSoundIndex::CLICK);
    const ConfigFighterRecord* r = FighterUnlock::Record(pick_.FocusedId());
    if (!r) return;
    // Fighters priced in videos take the advert route; for other price types FighterUnlock::Buy
    // handles the purchase.
    if (r->price_type == CurrencyType::ADS) ShowAdsBuyButton();
    else FighterUnlock::Buy(*r, GlobalInfo::UIMenuChooseFighter);
}

void ChooseFighterMenu::ShowAdsBuyButton() {
    // The id is read when the video starts, so a later change of focus does not change which
    // fighter it counts for.
    int id = pick_.FocusedId();
    FighterUnlock::WatchForUnlock<ChooseFighterMenu>(this, id, GlobalInfo::UIPopupBuyFighter, GlobalInfo::UIMenuChooseFighter,
                                                     [](bool, ChooseFighterMenu* self) {
                                                         if (self) self->UpdateBuyButton();
                                                     });
}

void ChooseFighterMenu::ShowAdsFreeTry() {
    RewardOffer::Show<ChooseFighterMenu>(this, GlobalInfo::UIMenuChooseFighter, [](bool rewarded, ChooseFighterMenu* self) {
        if (!rewarded) return;
        // Set before the screen is checked: if it closed during the video, the earned try is kept
        // for the next opening.
        FreeTryAdsActivated = true;
        if (self) self->OnFightButtonClicked();
    });
}

void ChooseFighterMenu::UseBooster(BoosterType type) {
    BoosterOffer::Use<ChooseFighterMenu>(this, type, UIIdentifier + "_Booster", [](ChooseFighterMenu* self) { self->UpdateUIBooster(); });
}

void ChooseFighterMenu::ShowUnlockPopup() {
    const ConfigFighterRecord* r = FighterUnlock::Record(pick_.FocusedId());
    if (!r) return;
    // Fighters sold directly open the buy popup with their id; the others can only be pointed to
    // the shop.
    if (FighterUnlock::IsSold(r->price_type)) {
        MenuNav::PushIfBuilt(GlobalInfo::UIPopupBuyFighter, {r->id});
        return;
    }
    // The popup's action may run after this screen is gone, so it holds a Ref and tests it before
    // closing the screen.
    engine::Ref<ChooseFighterMenu> self(this);
    MessagePopup::Action toShop = [self] {
        // The shop is told to return here, since this screen closes right after the shop has been
        // pushed.
        if (auto* shop = dynamic_cast<ShopMenu*>(MenuNav::PushIfBuilt(GlobalInfo::UIMenuShop))) shop->SetBackMenu(GlobalInfo::UIMenuChooseFighter);
        if (self) self->Pop();
    };
    MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage,
                         {std::string(), std::string("You can unlock this character in Shop.\nWant to go there?"), std::any(), toShop});
}
