/*
 * Shows the event's milestone gifts and lets a ready one be claimed. Start wires the buttons, and
 * GiftRewardOnDay redraws gifts, labels and bar from LimitedEventManager, which holds the tokens
 * and the claimed flags. A tap goes to ClaimGift, which on success only raises isChecking; the
 * next Update redraws once and lowers it. Gifts, labels and milestones are matched by list index,
 * so the lists must keep the same order.
 */
#include "menus/EventsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AudioManager.h"
#include "game/ConfigFighter.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MenuWidgets.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A fighter gift shows the fighter; the others keep the gift picture.
void ShowFighterIcon(GiftEvent& gift, const LimitedEventManager::Milestone& milestone) {
    if (milestone.type != RewardType::CHARACTER || !gift.IconGift) return;
    // For a fighter gift the amount is the fighter's id, not a quantity. An id without a record
    // keeps the drawn box.
    const ConfigFighterRecord* record = FighterUnlock::Record(milestone.amount);
    if (!record) return;
    gift.IconGift->sprite = FighterPortraits::AvatarFull(*record);
    // The picture replaces the drawn box: its lid and ribbon go too.
    for (engine::Transform* part : gift.IconGift->transform()->children()) part->gameObject()->SetActive(false);
}

}  // namespace

// The first call stores the button's own colour and later calls multiply from that, because every
// redraw comes through here. With a red of 0.8, grey gives 0.4 each time; tinting the current
// colour instead would give 0.4, then 0.2.
void GiftEvent::SetImageColor(engine::Color color) {
    if (!image) return;
    // A tint over the button's own colour, so white leaves it as it is.
    if (!baseColor_) baseColor_ = image->color;
    image->color = {baseColor_->r * color.r, baseColor_->g * color.g, baseColor_->b * color.b, baseColor_->a * color.a};
}

void GiftEvent::SetImageTargetRaycast(bool takesTouches) {
    if (image) image->raycastTarget_ = takesTouches;
    if (GiftButton) GiftButton->interactable_ = takesTouches;
}

void GiftEvent::SetTextFormat(const std::string& text) { MenuWidgets::SetText(Text, text); }

void EventsMenu::Start() {
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { Pop(); }));
    const auto& claimed = LimitedEventManager::I().GetTotalReward();
    for (std::size_t i = 0; i < GiftItems.size() && i < claimed.size(); ++i) {
        if (!GiftItems[i]) continue;
        GiftItems[i]->SetIsClaimed(claimed[i]);
        if (GiftItems[i]->GiftButton)
            clicks_.push_back(GiftItems[i]->GiftButton->onClick_.Subscribe([this, i] { ClaimGift(static_cast<int>(i)); }));
    }
    GiftRewardOnDay();
}

void EventsMenu::Update() {
    MenuWidgets::SetText(TimeLessText, LimitedEventManager::I().TimeLeftText());
    if (!isChecking) return;
    GiftRewardOnDay();
    isChecking = false;
}

void EventsMenu::GiftRewardOnDay() {
    LimitedEventManager& event = LimitedEventManager::I();
    const auto& milestones = LimitedEventManager::Milestones();
    int tokens = event.GetEventCurrency();
    for (std::size_t i = 0; i < GiftItems.size() && i < milestones.size(); ++i) {
        // The label is written before the gift is checked, so a milestone whose gift is null still
        // gets its label.
        if (i < AmoundText.size()) MenuWidgets::SetText(AmoundText[i], AmountLabel(milestones[i].token));
        GiftEvent* gift = GiftItems[i].get();
        if (!gift) continue;
        ShowFighterIcon(*gift, milestones[i]);
        bool claimed = event.GetTotalReward()[i];
        gift->SetIsClaimed(claimed);
        bool ready = !claimed && event.CanClaimMilestone(static_cast<int>(i));
        // Grey covers both claimed gifts and those not yet claimable; the text and the tick tell
        // them apart.
        gift->SetImageColor(ready ? engine::Color::White() : kGrey);
        gift->SetImageTargetRaycast(ready);
        gift->SetTextFormat(claimed ? kClaimed : kClaim);
        MenuWidgets::Show(gift->IconTick, claimed);
    }
    if (scrollbar) scrollbar->fillAmount = LimitedEventManager::BarFill(tokens);
}

void EventsMenu::ClaimGift(int index) {
    if (!LimitedEventManager::I().ClaimMilestone(index, GlobalInfo::UIMenuEventMode)) return;
    isChecking = true;
}

void EventsMenu::Pop() {
    BaseUIMenu::Pop();
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuNav::PushIfBuilt(GlobalInfo::UIMenuMain);
}
