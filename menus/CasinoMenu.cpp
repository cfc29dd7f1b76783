/*
 * Runs the prize wheel from the click to the payout. The spin buttons end in RequestSpin, which
 * draws the prize from the current table first, then turns the wheel to the drawn slot and hands
 * the prize to CRGetReward on the game manager. That routine waits for the wheel, pays or offers a
 * doubling, and clears mIsSpinning, the flag that blocks further spins and leaving the screen. The
 * tables are static and edited in place by UpdateReward, so a prize that can no longer be won
 * stays replaced when the screen is opened again.
 */
#include "menus/CasinoMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "game/Saturating.h"
#include "menus/AdsMessagePopup.h"
#include "menus/CasinoRewardItem.h"
#include "menus/DailyTaskManager.h"
#include "menus/MenuNav.h"
#include "menus/MenuWidgets.h"
#include "menus/MessagePopup.h"
#include "menus/RewardOffer.h"
#include "services/AdsManager.h"

#include <cmath>

namespace {

using Table = CasinoMenu::Table;
constexpr int kCasinoMission = 4;
// The ease changes only how the wheel slows down; each spin still lasts kSpinSeconds, which
// CRGetReward's wait depends on.
constexpr engine::tween::Ease kSpinEases[] = {engine::tween::Ease::OutSine,  engine::tween::Ease::OutQuad,  engine::tween::Ease::OutCubic,
                                              engine::tween::Ease::OutQuart, engine::tween::Ease::OutQuint, engine::tween::Ease::OutCirc};

bool CanDouble(RewardType type) { return type == RewardType::GOLD || type == RewardType::DIAMOND || type == RewardType::TOKEN; }
// These prizes cannot be doubled, so they skip the video offer.
bool PaysAtOnce(RewardType type) { return type == RewardType::CHARACTER || type == RewardType::CUSTOM; }

void Claim(RewardType type, int amount, const std::string& location) { GameData::I().ClaimReward(type, amount, location, true, {}); }

// A video doubles gold, diamonds and tokens; without one the prize is paid as it stands.
void OfferDoubled(CasinoMenu* screen, RewardType type, int amount, const std::string& location) {
    // The callback captures the prize by value and ignores the screen pointer, so the payout works
    // after the screen has closed. An unfinished video still pays the single amount.
    bool shown = RewardOffer::Show<CasinoMenu>(screen, location, [type, amount, location](bool rewarded, CasinoMenu*) {
        Claim(type, rewarded && CanDouble(type) ? SaturatingAdd(amount, amount) : amount, location);
    });
    // Show returning false has to mean that the callback will not run; otherwise the prize would
    // be paid twice.
    if (!shown) Claim(type, amount, location);
}

// Zero or negative once the free spin is due.
double SecondsToFreeSpin() { return (GameData::I().NextCasinoTime() - Corvane::Utility::GetCurrentTime()).TotalSeconds(); }

// Runs on the game manager: the screen may be closed or hidden meanwhile, the prize is paid once all the same.
engine::Routine CRGetReward(engine::Ref<CasinoMenu> screen, RewardType type, int amount, std::string location) {
    // 5.5 + 0.2 seconds: the wheel has stopped before the prize appears.
    co_await engine::WaitForSeconds{CasinoMenu::kSpinSeconds + CasinoMenu::kRewardDelaySeconds};
    // The claim comes before UpdateReward, so that a fighter just won already counts as owned and
    // its slot is replaced at once.
    if (PaysAtOnce(type)) {
        Claim(type, amount, location);
        if (screen) screen->UpdateReward();
    } else if (RewardOffer::IsAvailable()) {
        // Exactly one of the two actions is meant to pay, depending on the player's answer in the
        // popup.
        MessagePopup::Action plain = [type, amount, location] { Claim(type, amount, location); };
        MessagePopup::Action doubled = [screen, type, amount, location] { OfferDoubled(screen.get(), type, amount, location); };
        auto* popup = dynamic_cast<AdsMessagePopup*>(MenuNav::PushIfBuilt(
            GlobalInfo::UIPopupAdsMessage, {std::string("ADS"), std::string("Watch Ads Video to x2 reward!"), plain, doubled}));
        // Without the popup nobody could answer the offer, so the plain prize is paid here.
        if (popup) popup->SetReward(type, amount);
        else Claim(type, amount, location);
    } else {
        Claim(type, amount, location);
    }
    // mIsSpinning is cleared only here, as soon as the offer is up and without waiting for its
    // answer. An early exit from this routine that skips this step would leave the screen unable
    // to spin or close.
    if (screen) {
        screen->UpdateButtons(false);
        screen->mIsSpinning = false;
    }
}

}  // namespace

// The chances add up to TotalChance, and a change to one slot must be balanced in another. Slot 2
// has chance 0, so it is displayed but never won.
Table CasinoMenu::CharacterTable() {
    return {{{RewardType::DIAMOND, 25, 5000}, {RewardType::GOLD, 20, 20000}, {RewardType::CUSTOM, 1, 0}, {RewardType::GOLD, 30, 10000},
             {RewardType::CHARACTER, 26, 1000}, {RewardType::DIAMOND, 5, 30000}, {RewardType::CHARACTER, RewardCharacterID, 1000},
             {RewardType::GOLD, 10, 33000}}};
}

// Slot j here stands in for slot j of the character table, so the order of the entries matters.
// These chances also add up to TotalChance.
Table CasinoMenu::CurrencyTable() {
    return {{{RewardType::DIAMOND, 25, 5000}, {RewardType::GOLD, 20, 20000}, {RewardType::DIAMOND, 50, 800}, {RewardType::GOLD, 30, 10000},
             {RewardType::GOLD, 100, 800}, {RewardType::DIAMOND, 5, 30000}, {RewardType::DIAMOND, 100, 800}, {RewardType::GOLD, 10, 32600}}};
}

Table CasinoEventMenu::EventTable() {
    return {{{RewardType::DIAMOND, 25, 5000}, {RewardType::GOLD, 20, 20000}, {RewardType::CHARACTER, 39, 0}, {RewardType::TOKEN, 30, 10000},
             {RewardType::CHARACTER, 26, 1000}, {RewardType::DIAMOND, 5, 30000}, {RewardType::CHARACTER, 14, 1000},
             {RewardType::TOKEN, 10, 33000}}};
}

Table CasinoEventMenu::EventCurrencyTable() {
    return {{{RewardType::DIAMOND, 25, 5000}, {RewardType::GOLD, 20, 20000}, {RewardType::DIAMOND, 50, 800}, {RewardType::TOKEN, 30, 10000},
             {RewardType::GOLD, 100, 800}, {RewardType::DIAMOND, 5, 30000}, {RewardType::DIAMOND, 100, 800}, {RewardType::TOKEN, 10, 32600}}};
}

Table CasinoMenu::sCharacterCasino = CasinoMenu::CharacterTable();
Table CasinoMenu::sCurrencyCasino = CasinoMenu::CurrencyTable();
Table CasinoEventMenu::sCurrentCasinoEvent = CasinoEventMenu::EventTable();
Table CasinoEventMenu::sCurrencyCasino = CasinoEventMenu::EventCurrencyTable();

// CasinoEventMenu declares its own sCurrencyCasino, which hides the inherited one, hence the
// qualified names. Assigning in place keeps any mCurrentRewards pointer valid.
void CasinoMenu::ResetTablesForTests() {
    sCharacterCasino = CharacterTable();
    CasinoMenu::sCurrencyCasino = CurrencyTable();
    CasinoEventMenu::sCurrentCasinoEvent = CasinoEventMenu::EventTable();
    CasinoEventMenu::sCurrencyCasino = CasinoEventMenu::EventCurrencyTable();
}

// Walks the slots, taking each chance off r until r falls inside one. With the fresh character
// table, r = 26000 becomes 21000, then 1000, passes slot 2 because 1000 < 0 is false, and lands in
// slot 3.
std::size_t CasinoMenu::DrawSlot(const Table& table, int r) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (r < table[i].chance) return i;
        r -= table[i].chance;
    }
    return table.size() - 1;
}

float CasinoMenu::TargetAngle(std::size_t slot, float offset, int turns) {
    // Slot 2 with offset 5 and 12 turns gives 90 + 22.5 - 5 - 4320 = -4212.5 degrees.
    return static_cast<float>(slot) * kSlotDegrees + kSlotDegrees / 2 - offset - 360.0f * static_cast<float>(turns);
}

void CasinoMenu::Start() {
    MenuWidgets::SetText(SoftCurrencyPrice, std::to_string(CasinoSpinCost));
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { Pop(); }));
    if (FreeButton) clicks_.push_back(FreeButton->onClick_.Subscribe([this] { OnFreeSpin(); }));
    if (SoftCurrencyButton) clicks_.push_back(SoftCurrencyButton->onClick_.Subscribe([this] { OnGoldSpin(); }));
    if (AdsButton) clicks_.push_back(AdsButton->onClick_.Subscribe([this] { ShowAds(); }));
}

void CasinoMenu::OnEnable() {
    adsChanged_ = Corvane::Ads::AdsManager::EventOnRewardAdsChanged.Subscribe([this](bool ready) { UpdateButtons(ready); });
}

void CasinoMenu::OnDisable() {
    adsChanged_ = {};
}

void CasinoMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    // The table is chosen once per instance; a repeated Init keeps the one UpdateReward may have
    // switched to.
    if (!mCurrentRewards) mCurrentRewards = &StartTable();
    UpdateReward();
    UpdateButtons(false);
}

// Swaps out slots whose prize the player already has, then refreshes the eight displayed items. It
// must run again after anything that unlocks a fighter or removes the adverts.
void CasinoMenu::UpdateReward() {
    if (!mCurrentRewards) mCurrentRewards = &StartTable();
    Table& table = *mCurrentRewards;
    const Table& replacement = ReplacementTable();
    bool adsRemoved = Corvane::Ads::AdsManager::I()->IsAdsRemoved();
    bool special = false;
    for (std::size_t j = 0; j < table.size(); ++j) {
        CasinoRewardConfig& slot = table[j];
        bool owned = slot.type == RewardType::CHARACTER && GameData::I().IsUnlockedFighter(slot.originAmount);
        bool noAdsLeft = slot.type == RewardType::CUSTOM && slot.originAmount == 1 && adsRemoved;
        // Only the type and amount change; the slot keeps its own chance. An owned fighter 26 in
        // slot 4 becomes 100 gold, still at 1000 and not the 800 of the replacement table.
        if (owned || noAdsLeft) slot.ChangeReward(replacement[j].type, replacement[j].originAmount);
        special = special || slot.type == RewardType::CHARACTER || slot.type == RewardType::CUSTOM || slot.type == RewardType::TOKEN;
    }
    // Tested after the swaps: once no fighter, custom or token slot is left, the wheel moves to
    // the replacement table with that table's own chances.
    if (!special) mCurrentRewards = &ReplacementTable();
    for (std::size_t k = 0; k < RewardItem.size(); ++k)
        if (RewardItem[k]) RewardItem[k]->SetReward((*mCurrentRewards)[k].type, (*mCurrentRewards)[k].amount());
}

// The free and gold buttons exclude each other, decided by the clock alone; the argument is not
// used.
void CasinoMenu::UpdateButtons(bool) {
    bool free = GameData::I().NextCasinoTime() <= Corvane::Utility::GetCurrentTime();
    MenuWidgets::SetClickable(AdsButton, true);
    MenuWidgets::SetClickable(FreeButton, free);
    MenuWidgets::Show(FreeButton, free);
    MenuWidgets::SetClickable(SoftCurrencyButton, !free);
    MenuWidgets::Show(SoftCurrencyButton, !free);
}

void CasinoMenu::Update() {
    // The countdown is needed only while the free button is hidden. When the time runs out,
    // UpdateButtons shows that button and so ends this work.
    if (!FreeButton || FreeButton->gameObject()->activeSelf()) return;
    double left = SecondsToFreeSpin();
    MenuWidgets::SetText(FreeCountdown, "Free on " + Corvane::Utility::TimeFormat(static_cast<float>(left)));
    if (left <= 0) UpdateButtons(false);
}

bool CasinoMenu::RequestSpin(SpinType) {
    if (mIsSpinning || !mCurrentRewards) return false;
    mIsSpinning = true;
    const CasinoRewardConfig& prize = (*mCurrentRewards)[DrawSlot(*mCurrentRewards, engine::Random::Range(0, TotalChance))];
    // prize refers to an element of the table's array, so the pointer difference is its index.
    std::size_t slot = static_cast<std::size_t>(&prize - mCurrentRewards->data());
    // Half a slot is 22.5 degrees, so 12 degrees either way keeps the pointer inside the drawn
    // slot.
    float offset = engine::Random::Range(-12.0f, 12.0f);
    int turns = engine::Random::Range(12, 18);
    auto ease = kSpinEases[engine::Random::Range(0, static_cast<int>(std::size(kSpinEases)))];
    if (RotateObject) {
        engine::Transform* wheel = RotateObject->transform();
        // A leftover tween would fight the new one over the wheel's rotation.
        engine::tween::KillTweensOf(wheel);
        // Starting from the wheel's angle within one turn keeps every spin the same length.
        wheel->SetRotation(std::fmod(wheel->rotation(), 360.0f));
        engine::tween::Rotate(wheel, TargetAngle(slot, offset, turns), kSpinSeconds).SetEase(ease);
    }
    // Type and amount are copied now, so later table changes cannot alter a prize already drawn.
    GameManager::I()->StartRoutine(CRGetReward(engine::Ref<CasinoMenu>(this), prize.type, prize.amount(), UIIdentifier));
    DailyTaskManager::I()->UpdateMissionProgress(kCasinoMission, 1);
    return true;
}

void CasinoMenu::OnFreeSpin() {
    // Checked before the cooldown starts, so a click during a spin does not use up the free spin.
    if (mIsSpinning) return;
    GameData::I().UseFreeCasino(FreeCooldownTime);
    RequestSpin(SpinType::FreeSpin);
    GameData::I().AddCasinoSpinTime(1);
    UpdateButtons(false);
}

void CasinoMenu::OnGoldSpin() {
    // The order matters: during a spin the test stops before any gold is taken.
    if (mIsSpinning || !GameData::I().UseSoftCurrency(CasinoSpinCost)) return;
    RequestSpin(SpinType::GoldSpin);
    GameData::I().AddCasinoSpinTime(1);
    UpdateButtons(false);
}

void CasinoMenu::ShowAds() {
    if (mIsSpinning) return;
    RewardOffer::Show<CasinoMenu>(this, UIIdentifier, [](bool rewarded, CasinoMenu* screen) {
        // The screen may be gone or already spinning when the video ends; the spin is counted only
        // if it really started.
        if (rewarded && screen && screen->RequestSpin(SpinType::VideoSpin)) GameData::I().AddCasinoSpinTime(1);
    });
}

void CasinoMenu::ChoseNormalReward(RewardType type, int amount) { Claim(type, amount, UIIdentifier); }

void CasinoMenu::ShowAdsDoubleReward(RewardType type, int amount) { OfferDoubled(this, type, amount, UIIdentifier); }

void CasinoMenu::Pop() {
    // Leaving is refused until CRGetReward has cleared the flag.
    if (mIsSpinning) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuNav::PushIfBuilt(GlobalInfo::UIMenuMain);
    BaseUIMenu::Pop();
}

void CasinoMenu::HandleSafeChoice() {
    // Goes through the button so that it follows the same path as a click, including the refusal
    // during a spin.
    if (BackButton) BackButton->onClick_.Invoke();
}
