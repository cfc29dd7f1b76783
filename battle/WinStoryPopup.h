#pragma once
// The result of a won story mission: both teams with their fallen fighters, one to three stars, the reward of
// a first clear (doubled, or for the later missions' fighters only, through a rewarded video), the saved
// progress, then the story menu, a replay or the next mission.

#include "battle/ResultChoices.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ConfigStoryMode.h"
#include "game/RewardData.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class WinStoryPopup : public Corvane::UI::BaseUIMenu {
public:
    static constexpr int kCardsPerSide = 2;
    static constexpr int kStars = 3;
    // From this mission on a fighter reward needs a video.
    static constexpr int kVideoFighterMission = 10;
    static constexpr int kEventTokens = 3;

    WinStoryPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    struct Card {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Image> background;
        engine::Ref<engine::ui::Image> image;
        engine::Ref<engine::ui::Text> name;
        engine::Ref<engine::GameObject> deadIcon;
    };

    engine::Ref<engine::ui::Button> ExitButton;
    engine::Ref<engine::ui::Text> TextExitButton;
    engine::Ref<engine::ui::Button> AdsButton;
    engine::Ref<engine::ui::Text> TextAdsButton;
    engine::Ref<engine::ui::Button> replayButton_;
    engine::Ref<engine::ui::Button> NextButton;
    // The player's cards, then the opponent's.
    std::array<Card, 2 * kCardsPerSide> CharacterAvatarObj;
    std::array<engine::Ref<engine::ui::Image>, kStars> StoryRankImage;
    std::array<engine::Ref<engine::GameObject>, kStars> StoryRankFXImage;
    // Area 0 the normal reward, area 1 the doubled one; per area the entries GOLD, DIAMOND, CHARACTER at type + 3 x area.
    std::array<engine::Ref<engine::GameObject>, 2> RewardArea;
    std::array<engine::Ref<engine::GameObject>, 6> RewardTypeObject;
    std::array<engine::Ref<engine::ui::Text>, 6> RewardAmount;
    std::array<engine::Ref<engine::ui::Image>, 2> rewardFighter_;
    engine::Ref<engine::GameObject> Object_Token;
    engine::Ref<engine::GameObject> Object_TokenADS;

    static inline bool sIsUnloadScene = false;

    void Init(const Corvane::UI::UIParams& initParams) override;

    // Stars of a win: 3 less one per fallen fighter of the player's two slots.
    static int StarsFor(const std::vector<bool>& playerFallen);
    void ChooseNormalReward();
    void ChooseDoubleReward();
    void SaveStoryMode();
    void ToStoryMenu();
    void OnExitClicked();
    void OnNextClicked();
    void OnRebornClicked();
    bool TryClaimReward();
    void NextMission();
    void Replay();
    // A next mission exists and may be played once this win is saved.
    bool CanPlayNext() const;

    int MissionStar() const { return mMissionStar; }
    const std::optional<RewardData>& Reward() const { return mReward; }

private:
    void FillCards();
    void ShowReward();
    void ShowRewardArea(int area, const RewardData& shown);
    const StoryModeMission* NextOf() const;
    void OnVideoEnded(bool rewarded, RewardType type, int amount);
    // What follows the claim: the way back unless REPLAY or NEXT chose otherwise.
    std::function<void()> NextAction();
    void LeaveTo(std::function<void()> then);

    std::optional<StoryModeMission> mission_;
    int mMissionStar = 0;
    std::optional<RewardData> mReward;
    std::function<void()> mNextAction;
    bool mViewAdsReward = false;
    ResultChoices choices_;
    std::vector<engine::Subscription> clicks_;
};
