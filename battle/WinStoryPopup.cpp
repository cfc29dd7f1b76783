/*
 * Presents a won story mission, pays its first-clear reward and moves on to the story menu, a
 * replay or the next mission. Init copies the mission, counts stars from the battle's teams and
 * derives mReward from them. Each button stores its destination in mNextAction before the reward
 * is settled, and the claim runs that action when it is done. The destinations save progress
 * through SaveStoryMode and then leave through LeaveTo. Saving has to come last, since a stored
 * rank or progress changes what counts as a first clear or first win.
 */
#include "battle/WinStoryPopup.h"

#include "battle/BattleManager.h"
#include "battle/MatchExit.h"
#include "battle/ResultChoices.h"
#include "battle/WinPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "menus/FighterPortraits.h"
#include "menus/LimitedEventManager.h"
#include "menus/StoryModeMenu.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"
#include "services/TrackingManager.h"

#include <string>

namespace {

constexpr engine::Color kFallenName{0.4745098f, 0.4901961f, 0.5137255f, 1};
constexpr const char* kExit = "EXIT";
// Stands on the exit button when the reward is free to take, and on the video button when a
// fighter has to be earned by watching.
constexpr const char* kClaim = "CLAIM";
constexpr const char* kDouble = "DOUBLE";
constexpr const char* kAdsTitle = "ADS";
constexpr const char* kAdsForFighter = "You have to watch an Ads to unlock this character!";
constexpr const char* kAdsForDouble = "Watch Ads Video to x2 reward!";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(const engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
bool IsCurrency(RewardType type) { return type == RewardType::GOLD || type == RewardType::DIAMOND; }
const ConfigFighterRecord* FighterRecord(int id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}
// The story list is indexed by mission id, so NextOf relies on entry n being mission n.
const std::vector<StoryModeMission>& Missions() { return GlobalInfo::I()->GetConfigStoryMode()->Data; }

}  // namespace

// Entries past the second are ignored, so a win keeps at least one star: one fallen of two gives
// 2, both fallen give 1, and an empty list gives 3.
int WinStoryPopup::StarsFor(const std::vector<bool>& playerFallen) {
    int stars = kStars;
    for (std::size_t i = 0; i < playerFallen.size() && i < kCardsPerSide; ++i)
        if (playerFallen[i]) --stars;
    return stars;
}

void WinStoryPopup::Init(const Corvane::UI::UIParams&) {
    mViewAdsReward = false;
    // Cleared so that a destination picked in an earlier opening cannot steer this one.
    mNextAction = {};
    clicks_.clear();
    auto bind = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (button) clicks_.push_back(button->onClick_.Subscribe(std::move(action)));
    };
    bind(ExitButton, [this] { OnExitClicked(); });
    bind(AdsButton, [this] {
        // Set again on each click, because an earlier NEXT or REPLAY click may have left its own
        // destination here.
        mNextAction = [this] { ToStoryMenu(); };
        ChooseDoubleReward();
    });
    bind(replayButton_, [this] { OnRebornClicked(); });
    bind(NextButton, [this] { OnNextClicked(); });
    choices_.Reset({ExitButton.get(), AdsButton.get(), replayButton_.get(), NextButton.get()});

    const StoryModeMission* mission = StoryModeMenu::CurrentMission();
    // Held as a copy, so the popup still saves the mission that was won after NextMission has
    // changed the menu's current one. Without a mission there is no reward, replay or next, and
    // the way back leads to the main menu.
    mission_ = mission ? std::optional<StoryModeMission>(*mission) : std::nullopt;
    if (!mission_) engine::Log::Info("Story result without a story mission: back to {}", GlobalInfo::UIMenuMain);
    if (mission_ && GameData::I().GetStoryMissionPlayTime(mission_->MissionID) == 1)
        GameTracking::TrackStoryModeLevelFirstPlayResult(mission_->MissionID, "win");
    // The cards come first: they set mMissionStar, which ShowReward needs to decide on a first
    // clear.
    FillCards();
    ShowReward();
    SetShown(replayButton_.get(), mission_.has_value());
    // Asked before this win is saved, so the stored progress still tells whether it is a first
    // win.
    SetShown(NextButton.get(), CanPlayNext());
    WinPopup::ScheduleFollowUp();
}

// Fills the cards and counts the player's fallen fighters in the same pass. Without a battle all
// cards stay hidden and the list is empty, which gives three stars.
void WinStoryPopup::FillCards() {
    std::vector<bool> playerFallen;
    BattleManager* battle = MatchExit::CurrentBattle();
    for (int side = 0; side < 2; ++side) {
        const auto& info = battle ? (side == 0 ? battle->PlayerInfo : battle->NPCInfo) : nullptr;
        for (int i = 0; i < kCardsPerSide; ++i) {
            // The player's side uses cards 0 and 1, the opponent's 2 and 3.
            Card& card = CharacterAvatarObj[static_cast<std::size_t>(side * kCardsPerSide + i)];
            BaseCharacter* fighter = info && i < static_cast<int>(info->CharacterList.size()) ? info->CharacterList[static_cast<std::size_t>(i)].get() : nullptr;
            const ConfigFighterRecord* record = fighter ? FighterRecord(fighter->CharacterId()) : nullptr;
            // A team of one leaves its second card hidden.
            SetShown(card.root, record != nullptr);
            if (!record) continue;
            bool fallen = fighter->isDead();
            // Reached just for fighters with a config record, so an empty slot costs no star. The
            // opponent's losses do not count.
            if (side == 0) playerFallen.push_back(fallen);
            if (card.background) {
                card.background->color = record->BackgroundColor;
                card.background->greyMaterial = fallen;
            }
            if (card.image) {
                card.image->sprite = FighterPortraits::AvatarFull(*record);
                card.image->greyMaterial = fallen;
            }
            if (card.name) {
                card.name->text = record->name;
                card.name->color = fallen ? kFallenName : engine::Color::White();
            }
            SetShown(card.deadIcon, fallen);
        }
    }
    mMissionStar = StarsFor(playerFallen);
    for (int i = 0; i < kStars; ++i) {
        // With 2 stars, indices 0 and 1 are lit and index 2 is greyed.
        bool earned = i < mMissionStar;
        SetShown(StoryRankFXImage[static_cast<std::size_t>(i)], earned);
        if (auto& star = StoryRankImage[static_cast<std::size_t>(i)]) star->greyMaterial = !earned;
    }
}

// Settles which reward is on offer and which buttons lead to it. mReward ends up set just when
// there is a mission and a reward to show, so code that finds mReward set may read mission_
// without testing it.
void WinStoryPopup::ShowReward() {
    for (auto& entry : RewardTypeObject) SetShown(entry, false);
    mReward.reset();
    // Rank 0 means the mission has no stored stars yet. SaveStoryMode stores at least one, so a
    // replay of a cleared mission offers nothing.
    bool firstClear = mission_ && GameData::I().GetStoryMissionRank(mission_->MissionID) == 0 && mMissionStar >= 1;
    // A reward the popup cannot show (a custom one) counts as none.
    bool shownType = firstClear && (IsCurrency(mission_->Reward.Type) || mission_->Reward.Type == RewardType::CHARACTER);
    if (!shownType) {
        for (auto& area : RewardArea) SetShown(area, false);
        SetShown(ExitButton.get(), true);
        SetText(TextExitButton, kExit);
        SetShown(AdsButton.get(), false);
        return;
    }
    mReward = mission_->Reward;
    if (IsCurrency(mReward->Type)) {
        for (auto& area : RewardArea) SetShown(area, true);
        SetShown(ExitButton.get(), true);
        SetShown(AdsButton.get(), true);
        SetText(TextExitButton, kClaim);
        SetText(TextAdsButton, kDouble);
    } else if (mission_->MissionID >= kVideoFighterMission) {
        SetShown(RewardArea[0], false);
        SetShown(RewardArea[1], true);
        SetShown(ExitButton.get(), true);
        SetShown(AdsButton.get(), true);
        SetText(TextExitButton, kExit);
        SetText(TextAdsButton, kClaim);
    } else {
        SetShown(RewardArea[0], true);
        SetShown(RewardArea[1], false);
        SetShown(ExitButton.get(), true);
        SetText(TextExitButton, kClaim);
        SetShown(AdsButton.get(), false);
    }
    // Works on a duplicate, so mReward keeps the single amount: 50 gold shows as 50 and 100. A
    // fighter's Amount is its id and stays as it is.
    RewardData doubled = mReward->DuplicateData();
    if (IsCurrency(doubled.Type)) doubled.Amount = SaturatingAdd(doubled.Amount, doubled.Amount);
    // Both calls come after the areas were switched, because ShowRewardArea leaves out an area
    // that is not active.
    ShowRewardArea(0, *mReward);
    ShowRewardArea(1, doubled);
}

void WinStoryPopup::ShowRewardArea(int area, const RewardData& shown) {
    if (!RewardArea[static_cast<std::size_t>(area)] || !RewardArea[static_cast<std::size_t>(area)]->activeSelf()) return;
    // DIAMOND in area 1 gives 1 + 3 = 4. The arrays have six entries, so the type must be one of
    // the first three; ShowReward filters out the others.
    auto index = static_cast<std::size_t>(static_cast<int>(shown.Type) + 3 * area);
    if (IsCurrency(shown.Type)) {
        SetText(RewardAmount[index], std::to_string(std::max(0, shown.CurrentAmount())));
        SetShown(Object_Token, ResultChoices::EventRuns());
        SetShown(Object_TokenADS, ResultChoices::EventRuns());
    } else {
        const ConfigFighterRecord* record = FighterRecord(shown.Amount);
        auto& picture = rewardFighter_[static_cast<std::size_t>(area)];
        if (picture && record) picture->sprite = FighterPortraits::AvatarFull(*record);
        SetShown(Object_Token, false);
        SetShown(Object_TokenADS, false);
    }
    SetShown(RewardTypeObject[index], true);
}

// The mission after this one, or null after the last: in a list of 20, mission 19 would need index
// 20. The pointer leads into the config list, not to a copy.
const StoryModeMission* WinStoryPopup::NextOf() const {
    if (!mission_) return nullptr;
    auto next = static_cast<std::size_t>(mission_->MissionID + 1);
    return mission_->MissionID >= 0 && next < Missions().size() ? &Missions()[next] : nullptr;
}

bool WinStoryPopup::CanPlayNext() const {
    const StoryModeMission* next = NextOf();
    if (!next) return false;
    // With progress 4, winning mission 4 is a first win and winning mission 3 again is not.
    bool firstWin = mission_->MissionID >= GameData::I().GetStoryModeProgress();
    bool lockedNow = GameData::I().GetStoryModeLockTime() > Corvane::Utility::GetCurrentTimeSecond();
    // This win locks the next mission for its wait time.
    return !lockedNow && !(firstWin && next->WaitTime > 0);
}

// --- choices ---

void WinStoryPopup::OnExitClicked() {
    // Stored first, since ChooseNormalReward fetches its follow-up from mNextAction.
    mNextAction = [this] { ToStoryMenu(); };
    ChooseNormalReward();
}

// Claims the single reward and then goes to the stored destination. With no reward, or a fighter
// that needs the video, it moves on without claiming, so leaving by EXIT gives that fighter up.
void WinStoryPopup::ChooseNormalReward() {
    // Leaves without running the destination if a choice was already accepted, so a double click
    // neither claims nor leaves twice.
    if (!choices_.Take(sIsUnloadScene)) return;
    auto next = NextAction();
    bool videoFighter = mReward && !IsCurrency(mReward->Type) && mission_->MissionID >= kVideoFighterMission;
    if (!mReward || videoFighter) {
        next();
        return;
    }
    ResultChoices::Claim(mReward->Type, std::max(0, mReward->CurrentAmount()), kEventTokens, UIIdentifier, next);
}

void WinStoryPopup::ChooseDoubleReward() {
    if (!choices_.TakeForVideo(sIsUnloadScene, UIIdentifier)) return;
    auto next = NextAction();
    if (!mReward) {
        next();
        return;
    }
    // Type and amount are copied into the callback, so the claim after the video does not depend
    // on mReward at that time.
    RewardType type = mReward->Type;
    int amount = std::max(0, mReward->CurrentAmount());
    engine::Ref<WinStoryPopup> self(this);
    Corvane::Ads::AdsManager::I()->ShowRewardVideo(
        [self, type, amount](bool rewarded) {
            if (self) self->OnVideoEnded(rewarded, type, amount);
        },
        UIIdentifier);
}

void WinStoryPopup::OnVideoEnded(bool rewarded, RewardType type, int amount) {
    // A video can end after the way back began or the popup closed; claiming then would start a
    // second exit.
    if (MatchExit::IsRunning() || !gameObject()->activeInHierarchy()) return;
    if (!rewarded) {
        // Gives the buttons back, so the player can retry the video or take the normal way.
        choices_.Release();
        return;
    }
    mViewAdsReward = true;
    // Currency and tokens are doubled, so 50 gold comes with 6 tokens instead of 3; a fighter id
    // is passed unchanged.
    ResultChoices::Claim(type, IsCurrency(type) ? SaturatingAdd(amount, amount) : amount, 2 * kEventTokens, UIIdentifier, NextAction());
}

// Hands out a copy, so a claim under way keeps its destination even if mNextAction is set again.
std::function<void()> WinStoryPopup::NextAction() {
    if (mNextAction) return mNextAction;
    return [this] { ToStoryMenu(); };
}

// Used by NEXT and REPLAY, which would otherwise pass over an open reward. True means the reward's
// own path now leads on to mNextAction; false means there is none and the caller has to run it.
bool WinStoryPopup::TryClaimReward() {
    if (!mReward) return false;
    bool fighter = !IsCurrency(mReward->Type);
    // A fighter that needs no video has nothing to ask about, so this goes straight to the normal
    // choice.
    if (fighter && (GameData::I().CurrentGameMode() != GameMode::STORY || mission_->MissionID < kVideoFighterMission)) {
        ChooseNormalReward();
        return true;
    }
    // Refusing the video still claims the single amount for a currency. For a fighter there is no
    // lesser reward, so refusing goes directly to the destination.
    std::function<void()> no = fighter ? mNextAction : std::function<void()>([this] { ChooseNormalReward(); });
    std::function<void()> yes = [this] { ChooseDoubleReward(); };
    MatchExit::PushOrSkip(GlobalInfo::UIPopupAdsMessage, {std::string(kAdsTitle), std::string(fighter ? kAdsForFighter : kAdsForDouble), no, yes}, no);
    return true;
}


// --- the way back ---

void WinStoryPopup::SaveStoryMode() {
    if (!mission_) return;
    GameData& data = GameData::I();
    int id = mission_->MissionID;
    // Runs for a first win alone: winning mission 4 at progress 4 raises it to 5, and a second
    // save of mission 4 skips the block. Progress and the lock for the next mission are therefore
    // not set again by replays.
    if (id >= data.GetStoryModeProgress()) {
        GameTracking::TrackStoryModeFirstWinAtLevel(id, data.GetStoryMissionPlayTime(id));
        data.SetStoryModeProgress(id + 1);
        GameTracking::TrackStoryModeProgress(id + 1);
        Corvane::Analytics::TrackingManager::I()->LevelUp("", id + 1);
        if (const StoryModeMission* next = NextOf(); next && next->WaitTime > 0) data.SetStoryModeLockTime(next->WaitTime);
    }
    data.SetStoryMissionRank(id, static_cast<std::uint8_t>(std::max(0, mMissionStar)));
    Corvane::Analytics::TrackingManager::I()->PostScore("", id, mMissionStar);
}

// The shared exit of all three destinations. It passes on whether a video was rewarded and hands
// then to MatchExit::Start; callers save before coming here.
void WinStoryPopup::LeaveTo(std::function<void()> then) {
    std::string menu = mission_ ? GlobalInfo::UIMenuStoryMode : GlobalInfo::UIMenuMain;
    MatchExit::Start({&sIsUnloadScene, UIIdentifier, MatchExit::Report::Win, mViewAdsReward, false, false, menu, std::move(then)});
}

void WinStoryPopup::ToStoryMenu() {
    // Keeps a repeated call from saving and reporting the same win again once the way back has
    // begun.
    if (sIsUnloadScene) return;
    SaveStoryMode();
    LeaveTo(nullptr);
}

void WinStoryPopup::OnNextClicked() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // Set before TryClaimReward, which builds its claim and its popup answers around this action.
    mNextAction = [this] { NextMission(); };
    if (!TryClaimReward()) mNextAction();
}

void WinStoryPopup::OnRebornClicked() {
    if (sIsUnloadScene) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    mNextAction = [this] { Replay(); };
    if (!TryClaimReward()) mNextAction();
}

void WinStoryPopup::NextMission() {
    const StoryModeMission* next = NextOf();
    // ToStoryMenu tests the flag itself, so while the scene is unloading this branch does nothing.
    if (!next || sIsUnloadScene) {
        ToStoryMenu();
        return;
    }
    SaveStoryMode();
    // The new mission and its opponents are set before leaving, so that the pre-battle menu finds
    // them. Wait times are not checked here; Init hides NEXT when CanPlayNext says no.
    StoryModeMenu::SetNextMission(*next);
    GameManager::I()->P2FighterID = next->CharacterIds;
    LeaveTo([] { Corvane::UI::CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle); });
}

void WinStoryPopup::Replay() {
    if (sIsUnloadScene) return;
    if (!mission_) {
        ToStoryMenu();
        return;
    }
    // Unlike NextMission this leaves the current mission and P2FighterID alone, so the pre-battle
    // menu opens for the same fight.
    SaveStoryMode();
    LeaveTo([] { Corvane::UI::CanvasManager::I()->Push(GlobalInfo::UIMenuPreBattle); });
}
