#pragma once
// The story map: one node per mission in regions of six, the coming-soon node after the last, the path
// coloured up to the progress, the marker on the mission to play and, while the rest lock runs, a lock on it.
// A tap on a playable node opens the mission popup (stage, battle map, both teams, the first win's reward);
// NEXT goes to fighter selection. The screen owns the mission of the coming or current story match.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ConfigStoryMode.h"
#include "game/RewardData.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
class StoryModeMissionItem;

class StoryModeMenu : public Corvane::UI::BaseUIMenu {
public:
    static constexpr int kRegionSize = 6;
    static constexpr int kPortraitsPerSide = 2;

    static const StoryModeMission* CurrentMission() { return currentMission_ ? &*currentMission_ : nullptr; }
    static void SetNextMission(const StoryModeMission& nextConfig) { currentMission_ = nextConfig; }
    static void ClearMission() { currentMission_.reset(); }

    StoryModeMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    std::vector<engine::Ref<StoryModeMissionItem>> StoryMission;
    engine::Ref<engine::GameObject> templateNode_;
    std::vector<engine::Ref<engine::GameObject>> DotObjs;
    std::vector<engine::Ref<engine::GameObject>> UnlockedMapImage;
    engine::Ref<engine::GameObject> MapScrollContent, CurrentMissionIndicatorObj, WaitTimeLockObj, MiniPopup;
    engine::Ref<engine::ui::Button> BackButton, NextButton;
    engine::Ref<engine::ui::Image> MissionMapBackground;
    std::vector<std::string> MapSprite;  // texture names by MapId
    engine::Ref<engine::ui::Text> MapLevelText;
    std::array<engine::Ref<engine::ui::Image>, kPortraitsPerSide> LeftCharacter, RightCharacter;
    // By RewardType.
    std::array<engine::Ref<engine::GameObject>, 5> RewardObject;
    std::array<engine::Ref<engine::ui::Text>, 5> RewardAmount;
    std::array<engine::Ref<engine::ui::Image>, 5> RewardImage;
    engine::Ref<engine::GameObject> OriginLand, EventLand, EventBG;
    std::vector<engine::Ref<engine::GameObject>> RewardEventAmount;
    // Added by this game: the map's scroll view, the popup's close button, the "cleared" label of a won
    // mission (no reward left to show) and the battle map's name.
    engine::Ref<engine::ui::ScrollRect> mapScroll_;
    engine::Ref<engine::ui::Button> closeButton_;
    engine::Ref<engine::GameObject> clearedText_;
    engine::Ref<engine::ui::Text> mapName_;

    int mLastDotCheck = -1;
    std::map<int, std::vector<engine::Ref<engine::ui::Image>>> mDotLineDict;

    // The node the marker and the lock go on: the progress, kept within the nodes that exist (past the last
    // mission it is the coming-soon node).
    static int MarkerNode(int progress, int nodeCount);

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }
    void OnEnable() override { TurnOnOffEvent(); }

    void OnMapClicked(int mapIndex);
    void OnConfirm();
    void OnBack();
    void UpdateLockTime();
    void UpdateLineColor();
    void ShowAds(RewardType type, int amount);
    void TurnOnOffEvent();

    bool IsMissionPopupShown() const;

private:
    static inline std::optional<StoryModeMission> currentMission_;

    void Build();
    int Progress() const;
    bool LockRunning() const;
    void PlaceOn(const engine::Ref<engine::GameObject>& object, int node, bool asChild);
    void ScrollTo(int node);
    void ShowMissionReward(const StoryModeMission& mission, int progress);
    void ShowTeams(const StoryModeMission& mission);
    void ShowMapPicture(int mapId);

    std::vector<engine::Subscription> clicks_;
    bool built_ = false;
};
