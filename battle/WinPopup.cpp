/*
 * Shows what a won match paid and leads back to the menus. Init binds the three buttons, then
 * settles a tournament win at once or fills the reward display; a fighter or a reward of zero is
 * claimed without a click. Otherwise the claim and video buttons pass through choices_, which
 * guards against a second answer, into ClaimThenLeave, whose callback starts MatchExit; skipping
 * goes there without a claim. The static sIsUnloadScene is consulted before a choice is accepted
 * and is handed by address to MatchExit::Start.
 */
#include "battle/WinPopup.h"

#include "battle/BattleManager.h"
#include "battle/MatchExit.h"
#include "battle/ResultChoices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/DailyTaskManager.h"
#include "menus/FighterPortraits.h"
#include "menus/LimitedEventManager.h"
#include "menus/TournamentManager.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// CheckFreeTryPromo looks up the {0} mark and replaces it, so the text has to keep it: without it
// find returns npos and replace throws std::out_of_range.
constexpr const char* kFreeTryUsedUp = "Come back tomorrow for more trial fighters!\nCooldown time {0}s";

// Switches the widget's whole game object. A null widget is skipped, so a layout may leave a field
// unset.
void SetShown(const engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

const ConfigFighterRecord* FighterRecord(int id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}

int Doubled(int amount) { return SaturatingAdd(amount, amount); }

// The lower bound is needed because 0 % 3 is 0 too; the upper one ends the prompts, so 12 wins no
// longer ask.
bool WinCountAsksForRating(int wins) { return wins >= 1 && wins <= 9 && wins % 3 == 0; }

std::size_t TypeIndex(RewardType type) { return static_cast<std::size_t>(type); }

}  // namespace

// --- rewards ---

const RewardData* WinPopup::ModeReward(GameMode mode) {
    const auto& rewards = GlobalInfo::I()->GetConfigGameMode(mode).Rewards;
    // The unsigned cast lets one comparison cover both ends: a negative difficulty would become a
    // huge index and fail the size check below.
    auto difficulty = static_cast<std::size_t>(GameData::I().GetDifficulty(mode));
    return difficulty < rewards.size() ? &rewards[difficulty] : nullptr;
}

// Event tokens for the mode's difficulty. A missing table entry or a negative amount counts as 0,
// so callers can double or claim the result directly.
int WinPopup::ModeEventTokens(GameMode mode) {
    const auto& rewards = GlobalInfo::I()->GetConfigGameMode(mode).RewardsEvent;
    auto difficulty = static_cast<std::size_t>(GameData::I().GetDifficulty(mode));
    return difficulty < rewards.size() ? std::max(0, rewards[difficulty].CurrentAmount()) : 0;
}

// With an amount of 100 and one fallen fighter: no beaten team gives 25, one gives 50 + 25 = 75,
// two give 200 + 100 = 300. From three teams on the fallen no longer count and the factor is 2 x
// defeated - 2, so three give 400 and four give 600.
int WinPopup::SurvivalGold(int currentAmount, int defeated, int fallen) {
    int a = std::max(0, currentAmount);
    // Half the base per fallen fighter, rounded up: an amount of 50 with no beaten team has base
    // 25, and one fallen fighter gives 12.5, paid as 13.
    auto bonus = [fallen](int base) { return static_cast<int>(std::ceil(static_cast<float>(fallen) * static_cast<float>(base) * 0.5f)); };
    // The product is formed in 64 bits and capped before the cast, so a long run cannot wrap into
    // a negative reward.
    if (defeated >= 3) return static_cast<int>(std::min<long long>(static_cast<long long>(a) * (2LL * defeated - 2), INT32_MAX));
    if (defeated == 2) return SaturatingAdd(Doubled(a), bonus(Doubled(a)));
    if (defeated == 1) return SaturatingAdd(a / 2, bonus(a / 2));
    return bonus(a / 2);
}

// Reads the running battle, so it has to be called while that battle still exists. Without one
// both counts stay 0 and the result is 0, as it is when the mode's reward is not gold.
int WinPopup::GetGoldReward_Survival() {
    const RewardData* reward = ModeReward(GameData::I().CurrentGameMode());
    if (!reward || reward->Type != RewardType::GOLD) return 0;
    int defeated = 0;
    int fallen = 0;
    if (BattleManager* battle = MatchExit::CurrentBattle()) {
        defeated = battle->GetDefeatNumber();
        if (battle->NPCInfo)
            for (const auto& fighter : battle->NPCInfo->CharacterList)
                if (fighter && fighter->isDead()) ++fallen;
    }
    return SurvivalGold(reward->CurrentAmount(), defeated, fallen);
}

// --- opening ---

void WinPopup::Init(const Corvane::UI::UIParams&) {
    mViewAdsReward = false;
    clicks_.clear();
    if (ButtonNormal) clicks_.push_back(ButtonNormal->onClick_.Subscribe([this] { ClaimNormal(); }));
    if (ButtonAds) clicks_.push_back(ButtonAds->onClick_.Subscribe([this] { ShowAds(); }));
    if (ButtonSkip) clicks_.push_back(ButtonSkip->onClick_.Subscribe([this] {
        if (choices_.Take(sIsUnloadScene)) ToMainMenu();
    }));
    // The guard gets the buttons anew at each opening, so a choice taken in an earlier one does
    // not block this one.
    choices_.Reset({ButtonNormal.get(), ButtonAds.get(), ButtonSkip.get()});
    if (GameData::I().CurrentGameMode() == GameMode::TOURNAMENT) {
        OpenTournamentWin();
        return;
    }
    ShowReward();
}

// A tournament win offers no choice: the tokens are claimed undoubled, the result is reported, and
// the popup closes itself before the way back starts.
void WinPopup::OpenTournamentWin() {
    if (ResultChoices::EventRuns()) LimitedEventManager::I().ClaimReward(RewardType::TOKEN, ModeEventTokens(GameMode::TOURNAMENT), UIIdentifier, false, nullptr);
    TournamentManager::I().OnMatchResult(true);
    // Copied before Pop so that the exit call does not read the popup's own member after it has
    // closed.
    std::string location = UIIdentifier;
    Pop();
    MatchExit::Start({&sIsUnloadScene, location, MatchExit::Report::Win, false, true, false, GlobalInfo::UIMenuTournament, nullptr});
}

// Decides type and amounts first, since the display, the claim and the video all read these fields
// later. A mode without a reward entry falls back to GOLD with amount 0 and so ends in the
// automatic claim below.
void WinPopup::ShowReward() {
    GameMode mode = GameData::I().CurrentGameMode();
    const RewardData* reward = ModeReward(mode);
    mRewardType = reward ? reward->Type : RewardType::GOLD;
    mRewardEventAmount = ModeEventTokens(mode);
    // For a CHARACTER reward this number is a fighter id, not a quantity, which is why it is
    // looked up with FighterRecord and must not be doubled.
    mRewardAmount = mode == GameMode::SURVIVAL ? GetGoldReward_Survival() : reward ? std::max(0, reward->CurrentAmount()) : 0;

    bool fighter = mRewardType == RewardType::CHARACTER;
    for (std::size_t i = 0; i < RewardIcon.size(); ++i) {
        SetShown(RewardIcon[i], i == TypeIndex(mRewardType));
        SetShown(AdsRewardImage[i], i == TypeIndex(mRewardType));
    }
    if (mRewardAmount != 0 && !fighter) {
        SetText(NormalRewardText, AmountLabel(mRewardAmount));
        SetText(AdsRewardText, AmountLabel(Doubled(mRewardAmount)));
        SetText(NormalRewardEventText, AmountLabel(mRewardEventAmount));
        SetText(AdsRewardEventText, AmountLabel(Doubled(mRewardEventAmount)));
        SetShown(ButtonAds.get(), true);
        SetShown(NormalRewardText.get(), true);
        SetShown(AdsRewardText.get(), true);
        SetShown(NormalRewardEventText.get(), ResultChoices::EventRuns());
        SetShown(AdsRewardEventText.get(), ResultChoices::EventRuns());
        SetShown(ContentText, true);
    }
    if (fighter) {
        // An unknown fighter keeps the first reward picture.
        const ConfigFighterRecord* record = FighterRecord(mRewardAmount);
        if (!record) SetShown(RewardIcon[0], true);
        if (record && FighterAvatar) FighterAvatar->sprite = FighterPortraits::Avatar(*record);
        if (record && fighterAvatarFull_) fighterAvatarFull_->sprite = FighterPortraits::AvatarFull(*record);
        SetText(NormalRewardText, "");
        SetShown(ButtonAds.get(), false);
        SetShown(NormalRewardText.get(), false);
        SetShown(NormalRewardEventText.get(), false);
    }
    // Scheduled ahead of the automatic claim, because that claim's callback can already start the
    // way back.
    if (mRewardAmount > 0) ScheduleFollowUp();
    // Nothing is left to choose here: a fighter cannot be doubled and zero has nothing to double,
    // so the popup claims and closes by itself.
    if (fighter || mRewardAmount == 0) {
        ClaimNormal();
        Pop();
    }
}

void WinPopup::ScheduleFollowUp() {
    // The callback captures nothing and uses static functions and global data, so it does not
    // depend on the popup still being there.
    MatchExit::FollowUp([] {
        GameData& data = GameData::I();
        if (!data.RateStatus() && WinCountAsksForRating(data.GetWinCount())) {
            MatchExit::PushOrSkip(GlobalInfo::UIPopupRate, {}, nullptr);
            return;
        }
        CheckFreeTryPromo();
    });
}

// --- choices ---

void WinPopup::ClaimNormal() {
    if (!choices_.Take(sIsUnloadScene)) return;
    ClaimThenLeave(mRewardAmount, mRewardEventAmount);
}

void WinPopup::ClaimThenLeave(int amount, int tokens) {
    // The claim may finish after the popup is gone, so the callback tests this reference before
    // using it.
    engine::Ref<WinPopup> self(this);
    ResultChoices::Claim(mRewardType, amount, tokens, UIIdentifier, [self] {
        if (self) self->ToMainMenu();
    });
}

void WinPopup::ShowAds() {
    // The choice is taken before the video starts, so a claim or skip click during the video finds
    // it already used. OnVideoEnded gives it back if no reward was earned.
    if (!choices_.TakeForVideo(sIsUnloadScene, UIIdentifier)) return;
    engine::Ref<WinPopup> self(this);
    Corvane::Ads::AdsManager::I()->ShowRewardVideo(
        [self](bool rewarded) {
            if (self) self->OnVideoEnded(rewarded);
        },
        UIIdentifier);
}

void WinPopup::OnVideoEnded(bool rewarded) {
    // Late: the way back already began, or the popup closed.
    if (MatchExit::IsRunning() || !gameObject()->activeInHierarchy()) return;
    if (!rewarded) {
        choices_.Release();
        return;
    }
    mViewAdsReward = true;
    // Doubling fits currencies alone; a fighter id 7 doubled would name fighter 14. The event
    // tokens are doubled for each type.
    bool currency = mRewardType == RewardType::GOLD || mRewardType == RewardType::DIAMOND;
    ClaimThenLeave(currency ? Doubled(mRewardAmount) : mRewardAmount, Doubled(mRewardEventAmount));
}

// Picks a way out that needs no video: the skip button if it is visible, else the claim button. It
// invokes the click event itself, so the choice guard applies as it does to a real click.
void WinPopup::HandleSafeChoice() {
    if (sIsUnloadScene) return;
    for (auto* button : {ButtonSkip.get(), ButtonNormal.get()}) {
        if (button && button->gameObject()->activeInHierarchy()) {
            button->onClick_.Invoke();
            return;
        }
    }
}

void WinPopup::ToMainMenu() {
    MatchExit::Start({&sIsUnloadScene, UIIdentifier, MatchExit::Report::Win, mViewAdsReward, true, false, GlobalInfo::UIMenuChooseFighter, nullptr});
}

// --- the tried fighter ---

void WinPopup::CheckFreeTryPromo() {
    int trial = -1;
    int offer = -1;
    // trial ends as the last fighter not owned and merely tells that there was one; offer keeps
    // the first of them with a price. If fighters 4 and 7 are both on trial and 7 alone is
    // buyable, offer is 7. Negative ids are skipped.
    for (int id : GameManager::I()->P1FighterID) {
        if (id < 0 || GameData::I().IsUnlockedFighter(id)) continue;
        trial = id;
        const ConfigFighterRecord* record = FighterRecord(id);
        bool buyable = record && (record->price_type == CurrencyType::GOLD || record->price_type == CurrencyType::DIAMOND ||
                                  record->price_type == CurrencyType::ADS);
        if (offer < 0 && buyable) offer = id;
    }
    if (trial < 0) return;
    std::function<void()> decline;
    if (!DailyTaskManager::I()->CanFreeTry()) {
        // The portrait of the tried fighter is the fighter message popup's own, once it exists.
        decline = [] {
            std::string text = kFreeTryUsedUp;
            text.replace(text.find("{0}"), 3, Corvane::Utility::TimeFormat(static_cast<float>(DailyTaskManager::I()->NextResetRemainSeconds())));
            MatchExit::PushOrSkip(GlobalInfo::UIPopupFighterMessage, {std::string(), text}, nullptr);
        };
    }
    // decline stays empty while a free try is left. With an offer it is passed along to the
    // purchase popup; without one the cooldown message is shown directly.
    if (offer >= 0) {
        MatchExit::PushOrSkip(GlobalInfo::UIPopupBuyFighter, {offer, decline}, decline);
        return;
    }
    if (decline) decline();
}
