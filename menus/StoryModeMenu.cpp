/*
 * Runs the story map: a row of mission nodes, the marker and dotted lines that show progress, and
 * the popup that presents a chosen mission. Saved progress counts the missions won, so it is also
 * the index of the next one to play. Build binds nodes to missions once; Init redraws the map from
 * progress at each push. A click on a node passes the mission to SetNextMission and opens either
 * the rest popup or the mission popup, from which OnConfirm goes on to the fighter choice.
 */
#include "menus/StoryModeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/FighterUnlock.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/MenuWidgets.h"
#include "menus/MessagePopup.h"
#include "menus/RewardOffer.h"
#include "menus/StoryLockPopup.h"
#include "menus/StoryModeMissionItem.h"
#include "services/AdsManager.h"
#include "services/GameRemoteConfig.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using engine::ui::RectTransform;
using MenuWidgets::Show;

// Portraits of the mission popup, in canvas units of the 1080-high reference.
constexpr float kPortraitScale = 1.2f;

// The story config has to be loaded before the screen is first pushed, since Build reads the list
// straight away.
const std::vector<StoryModeMission>& Missions() { return GlobalInfo::I()->GetConfigStoryMode()->Data; }

void Play(MenuSoundIndex sound) { AudioManager::I()->PlaySound(sound); }

// The full picture of a fighter, or the slot hidden when the id is none or unknown.
void ShowPortrait(const engine::Ref<engine::ui::Image>& slot, int id) {
    if (!slot) return;
    const ConfigFighterRecord* record = FighterUnlock::Record(id);
    slot->gameObject()->SetActive(record != nullptr);
    if (record) FighterUnlock::ShowFullPortrait(slot.get(), *record, kPortraitScale);
}

// A mission that lists no opponents passes this test.
bool OpponentsKnown(const StoryModeMission& mission) {
    return std::all_of(mission.CharacterIds.begin(), mission.CharacterIds.end(), [](int id) { return FighterUnlock::Record(id) != nullptr; });
}

}  // namespace

// Once progress runs past the map the marker stays on the last node: progress 12 with 10 nodes
// gives 9. With no nodes it gives 0, which PlaceOn and ScrollTo then reject.
int StoryModeMenu::MarkerNode(int progress, int nodeCount) { return std::clamp(progress, 0, std::max(nodeCount - 1, 0)); }

// A negative saved value counts as no progress, so it can serve as a node index from below; the
// upper bound is left to the callers.
int StoryModeMenu::Progress() const { return std::max(GameData::I().GetStoryModeProgress(), 0); }

bool StoryModeMenu::LockRunning() const {
    // With the wait feature switched off a saved lock end is ignored.
    return GameRemoteConfig::StoryModeWaitFeature && Corvane::Utility::GetCurrentTimeSecond() < GameData::I().GetStoryModeLockTime();
}

bool StoryModeMenu::IsMissionPopupShown() const {
    // Either part being visible is enough, since the template may have set only one of them.
    return (MiniPopup && MiniPopup->activeSelf()) || (NextButton && NextButton->gameObject()->activeSelf());
}

// Once per screen object, on its first push: the template has set the references by then.
void StoryModeMenu::Build() {
    if (built_) return;
    built_ = true;
    if (BackButton) clicks_.push_back(BackButton->onClick_.Subscribe([this] { OnBack(); }));
    if (NextButton) clicks_.push_back(NextButton->onClick_.Subscribe([this] { OnConfirm(); }));
    if (closeButton_) clicks_.push_back(closeButton_->onClick_.Subscribe([this] { OnBack(); }));
    const auto& missions = Missions();
    // One node more than there are missions is needed: the extra one stands at the end of the
    // road.
    if (StoryMission.size() < missions.size() + 1)
        engine::Log::Error("StoryModeMenu: {} missions but {} map nodes; the missions past them cannot be reached", missions.size(), StoryMission.size());
    for (std::size_t i = 0; i < StoryMission.size(); ++i) {
        StoryModeMissionItem* node = StoryMission[i].get();
        if (!node) continue;
        if (i < missions.size()) {
            node->SetData(static_cast<int>(i), missions[i]);
            // The index is captured by value, because the loop variable is gone when the click
            // comes.
            if (node->ClickButton) clicks_.push_back(node->ClickButton->onClick_.Subscribe([this, i] { OnMapClicked(static_cast<int>(i)); }));
        } else if (i == missions.size()) {
            // The end node carries no mission, which is why OnMapClicked ignores it.
            node->SetData(static_cast<int>(i), std::nullopt);
        } else {
            node->gameObject()->SetActive(false);
        }
    }
    Show(templateNode_, false);
    for (std::size_t k = 0; k < DotObjs.size(); ++k) {
        // Line k is the one UpdateLineColor paints once progress exceeds k.
        auto& images = mDotLineDict[static_cast<int>(k)];
        if (DotObjs[k])
            for (auto* image : DotObjs[k]->GetComponentsInChildren<engine::ui::Image>(true)) images.emplace_back(image);
    }
}

void StoryModeMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    Build();
    int progress = Progress();
    for (const auto& node : StoryMission) {
        // Build switched off the nodes past the end node, so the first inactive one ends the row.
        if (!node || !node->gameObject()->activeSelf()) break;
        node->UpdateStatus(progress);
    }
    Show(NextButton, false);
    Show(MiniPopup, false);
    Corvane::Ads::AdsManager::I()->ShowBanner();
    UpdateLockTime();
    // Counts only nodes in use, the end node included, so the marker cannot land on a hidden one.
    int marker = MarkerNode(progress, static_cast<int>(std::min(StoryMission.size(), Missions().size() + 1)));
    PlaceOn(CurrentMissionIndicatorObj, marker, false);
    UpdateLineColor();
    ScrollTo(marker);
}

// On a node: as its child at its origin, or at the same place under the map's content.
void StoryModeMenu::PlaceOn(const engine::Ref<engine::GameObject>& object, int node, bool asChild) {
    if (!object || node < 0 || node >= static_cast<int>(StoryMission.size()) || !StoryMission[static_cast<std::size_t>(node)]) return;
    engine::GameObject* target = StoryMission[static_cast<std::size_t>(node)]->gameObject();
    auto* rect = RectTransform::Ensure(object.get());
    auto* at = RectTransform::Ensure(target);
    if (asChild) {
        object->transform()->SetParent(target->transform(), false);
        rect->anchorMin_ = rect->anchorMax_ = {0.5f, 0.5f};
        rect->SetAnchoredPosition({0, 0});
    } else {
        if (MapScrollContent) object->transform()->SetParent(MapScrollContent->transform(), false);
        // An anchored position is relative to the anchors, so they are copied too; the same
        // position under other anchors would be another place.
        rect->anchorMin_ = at->anchorMin_;
        rect->anchorMax_ = at->anchorMax_;
        rect->SetAnchoredPosition(at->anchoredPosition());
    }
}

// The map scrolled so the node sits in the middle of the view where the map allows.
void StoryModeMenu::ScrollTo(int node) {
    if (!mapScroll_ || !MapScrollContent || node < 0 || node >= static_cast<int>(StoryMission.size()) || !StoryMission[static_cast<std::size_t>(node)]) return;
    float width = RectTransform::Ensure(MapScrollContent.get())->rect().width;
    float view = RectTransform::Ensure(mapScroll_->gameObject())->rect().width;
    // A map no wider than the view has nothing to scroll, and an equal width would divide by zero
    // below.
    if (width <= view) return;
    float x = RectTransform::Ensure(StoryMission[static_cast<std::size_t>(node)]->gameObject())->anchoredPosition().x;
    mapScroll_->StopMovement();
    // For a map 3000 wide, a view of 1000 and a node at 1500 this gives (1500 - 500) / 2000 = 0.5.
    // A node at 300 gives -0.1, clamped to 0, so it sits left of the middle.
    mapScroll_->SetNormalizedPosition({std::clamp((x - view / 2) / (width - view), 0.0f, 1.0f), 0});
}

void StoryModeMenu::UpdateLockTime() {
    if (!WaitTimeLockObj) return;
    bool locked = LockRunning();
    WaitTimeLockObj->SetActive(locked);
    // The lock sits on the next mission to play, the only one the rest holds back.
    if (locked) PlaceOn(WaitTimeLockObj, Progress(), true);
}

void StoryModeMenu::UpdateLineColor() {
    int progress = Progress();
    // Lines are only ever added: mLastDotCheck remembers how far they are painted, and without new
    // progress neither lines nor regions are touched.
    if (progress <= mLastDotCheck) return;
    for (int k = std::max(mLastDotCheck, 0); k < progress; ++k) {
        auto it = mDotLineDict.find(k);
        if (it == mDotLineDict.end()) continue;
        for (const auto& image : it->second)
            if (image) image->color = engine::Color::White();
    }
    mLastDotCheck = progress;
    // The list holds two images per region, the second set after the first: with 6 images, region
    // 1 owns entries 1 and 4. An odd last image is left alone.
    std::size_t half = UnlockedMapImage.size() / 2;
    if (half < 1) return;
    for (std::size_t r = 0; r < half; ++r) {
        // Region r opens at progress r * kRegionSize, so region 0 is open from the start.
        bool open = progress / kRegionSize >= static_cast<int>(r);
        Show(UnlockedMapImage[r], open);
        Show(UnlockedMapImage[r + half], open);
    }
}

void StoryModeMenu::OnMapClicked(int mapIndex) {
    int progress = Progress();
    // At progress 4, nodes 0 to 3 can be replayed, node 4 is next and node 5 does not react.
    if (mapIndex > progress || mapIndex < 0 || mapIndex >= static_cast<int>(StoryMission.size())) return;
    StoryModeMissionItem* node = StoryMission[static_cast<std::size_t>(mapIndex)].get();
    if (!node || !node->Data) return;
    // A copy, so the mission stays valid here whatever happens to the node's data during the calls
    // below.
    const StoryModeMission mission = *node->Data;
    SetNextMission(mission);
    Play(MenuSoundIndex::CLICK);
    // Only the next mission waits for the rest; won missions can be replayed meanwhile.
    if (mapIndex == progress && LockRunning()) {
        engine::Ref<StoryModeMenu> self(this);
        // Spelled out as std::function because StoryLockPopup looks for exactly this type; a bare
        // lambda in the parameters would count as no callback.
        std::function<void()> unlocked = [self] {
            if (self) self->UpdateLockTime();
        };
        MenuNav::PushIfBuilt(GlobalInfo::UIPopupStoryLock, {mission, unlocked});
        return;
    }
    Show(NextButton, true);
    Show(MiniPopup, true);
    ShowMissionReward(mission, progress);
    ShowTeams(mission);
    MenuWidgets::SetText(MapLevelText, "STAGE " + std::to_string(mapIndex + 1));
    ShowMapPicture(mission.MapId);
}

void StoryModeMenu::ShowMissionReward(const StoryModeMission& mission, int progress) {
    const RewardData& reward = mission.Reward;
    auto type = static_cast<std::size_t>(reward.Type);
    // Mission IDs count from 0 like progress: at progress 4, mission 3 is already won and mission
    // 4 still pays its reward.
    bool firstWin = mission.MissionID >= progress;
    for (std::size_t i = 0; i < RewardObject.size(); ++i) Show(RewardObject[i], firstWin && i == type);
    Show(clearedText_, !firstWin);
    if (type < RewardAmount.size()) MenuWidgets::SetText(RewardAmount[type], AmountLabel(reward.CurrentAmount()));
    if (reward.Type != RewardType::CHARACTER) return;
    if (auto& picture = RewardImage[type]) {
        // For a fighter reward the amount is the fighter's id, not a quantity.
        const ConfigFighterRecord* record = FighterUnlock::Record(reward.Amount);
        if (record) FighterUnlock::ShowFullPortrait(picture.get(), *record, 0.5f);
    }
    // A fighter still to be claimed overrides the cleared look set above: the reward is shown
    // again and an advert offers it.
    if (!StoryModeMissionItem::HasUnclaimedFighter(mission, progress)) return;
    Show(RewardObject[type], true);
    Show(clearedText_, false);
    engine::Ref<StoryModeMenu> self(this);
    // Type and amount are copied into the action, since the mission it comes from is a local of
    // OnMapClicked and is gone when the player answers.
    MessagePopup::Action watch = [self, type = reward.Type, amount = reward.CurrentAmount()] {
        if (self) self->ShowAds(type, amount);
    };
    // The fighter is already pictured in the mission popup: the offer shows no reward of its own.
    MenuNav::PushIfBuilt(GlobalInfo::UIPopupAdsMessage,
                         {std::string("ADS"), std::string("Watch Ads Video to unlock this character!"), MessagePopup::Action{}, watch});
}

void StoryModeMenu::ShowTeams(const StoryModeMission& mission) {
    const std::vector<int>& picked = GameData::I().LastSelectFighter();
    // Slots without a fighter get -1, which ShowPortrait turns into a hidden picture.
    for (std::size_t s = 0; s < LeftCharacter.size(); ++s) ShowPortrait(LeftCharacter[s], s < picked.size() ? picked[s] : -1);
    for (std::size_t s = 0; s < RightCharacter.size(); ++s) ShowPortrait(RightCharacter[s], s < mission.CharacterIds.size() ? mission.CharacterIds[s] : -1);
}

void StoryModeMenu::ShowMapPicture(int mapId) {
    if (!MissionMapBackground) return;
    // Picture and name are looked up separately: a map without a sprite can still show its name,
    // and one without a record shows an empty name.
    bool known = mapId >= 0 && mapId < static_cast<int>(MapSprite.size());
    MissionMapBackground->SetEnabled(known);
    if (known) MissionMapBackground->sprite.texture = MapSprite[static_cast<std::size_t>(mapId)];
    const auto& maps = ConfigDataManager::configBattleMap;
    const ConfigBattleMapRecord* map = maps ? maps->GetRecord(mapId) : nullptr;
    MenuWidgets::SetText(mapName_, map ? map->name : std::string());
}

void StoryModeMenu::ShowAds(RewardType type, int amount) {
    RewardOffer::Show<StoryModeMenu>(this, GlobalInfo::UIMenuStoryMode, [type, amount](bool rewarded, StoryModeMenu* menu) {
        if (!rewarded) return;
        // Claimed before the menu is tested, so a watched video pays out even when the screen has
        // been closed.
        GameData::I().ClaimReward(type, amount, GlobalInfo::UIMenuStoryMode, true, nullptr);
        const StoryModeMission* mission = CurrentMission();
        if (!menu || !mission) return;
        int progress = menu->Progress();
        // The mission ID is used as a node index here and in the click below, so IDs must match
        // the positions in the mission list.
        if (mission->MissionID >= 0 && mission->MissionID < static_cast<int>(menu->StoryMission.size()))
            if (auto& node = menu->StoryMission[static_cast<std::size_t>(mission->MissionID)]) node->UpdateStatus(progress);
        // Acts as a new click on the node, which rebuilds the mission popup from the state after
        // the claim.
        menu->OnMapClicked(mission->MissionID);
    });
}

void StoryModeMenu::OnConfirm() {
    Play(MenuSoundIndex::CLICK);
    const StoryModeMission* mission = CurrentMission();
    // Tested before leaving the map, so a mission with an unknown opponent stops here with a log
    // entry, and the mission popup stays open.
    if (!mission || !OpponentsKnown(*mission)) {
        engine::Log::Error("Story mission {} names an opponent the fighter table does not have; not started", mission ? mission->MissionID : -1);
        return;
    }
    MenuNav::PushAndClose(GlobalInfo::UIMenuChooseFighter, this);
}

void StoryModeMenu::OnBack() {
    Play(MenuSoundIndex::BACK);
    // The first press closes the mission popup and only the next one leaves the map; the popup's
    // close button takes the same path.
    if (IsMissionPopupShown()) {
        Show(NextButton, false);
        Show(MiniPopup, false);
        return;
    }
    MenuNav::PushAndClose(GlobalInfo::UIMenuGameMode, this);
}

void StoryModeMenu::TurnOnOffEvent() {
    bool active = LimitedEventManager::I().IsActivateNow();
    Show(EventBG, active);
    Show(EventLand, active);
    // The usual land and the event land replace each other, so exactly one of them is switched on.
    Show(OriginLand, !active);
    for (const auto& object : RewardEventAmount) Show(object, active);
}
