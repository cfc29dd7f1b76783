#pragma once
// The result of a won versus, survival or tournament match (and of a survival run that beat a team): the
// mode's reward for the difficulty, doubled for a rewarded video, the event tokens, then the way back to the
// menus and a follow-up (the rate prompt or the offer of a fighter that was only tried).

#include "battle/ResultChoices.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/GameEnums.h"
#include "game/RewardData.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class WinPopup : public Corvane::UI::BaseUIMenu {
public:
    WinPopup() { _UILayer = Corvane::UI::eUILayer::Popup; }

    engine::Ref<engine::ui::Button> ButtonNormal;
    engine::Ref<engine::ui::Button> ButtonAds;
    engine::Ref<engine::ui::Button> ButtonSkip;
    // Per area, one picture per reward type GOLD, DIAMOND, CHARACTER; exactly one shows.
    std::array<engine::Ref<engine::GameObject>, 3> RewardIcon;
    std::array<engine::Ref<engine::GameObject>, 3> AdsRewardImage;
    engine::Ref<engine::ui::Image> FighterAvatar;
    engine::Ref<engine::ui::Image> fighterAvatarFull_;
    engine::Ref<engine::ui::Text> NormalRewardText;
    engine::Ref<engine::ui::Text> AdsRewardText;
    engine::Ref<engine::ui::Text> NormalRewardEventText;
    engine::Ref<engine::ui::Text> AdsRewardEventText;
    engine::Ref<engine::GameObject> ContentText;

    static inline bool sIsUnloadScene = false;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;

    // The survival gold: from the beaten teams and the fallen fighters of the current wave.
    static int GetGoldReward_Survival();
    static int SurvivalGold(int currentAmount, int defeated, int fallen);
    // The mode's reward for its difficulty; null when the table has no entry for it.
    static const RewardData* ModeReward(GameMode mode);
    static int ModeEventTokens(GameMode mode);
    void ShowAds();
    void ToMainMenu();
    static void CheckFreeTryPromo();
    // The rate prompt on the 3rd, 6th and 9th win of an unrated game, else the free-try offer.
    static void ScheduleFollowUp();

    RewardType mRewardType = RewardType::GOLD;
    int mRewardAmount = 0;
    int mRewardEventAmount = 0;
    bool mViewAdsReward = false;

private:
    void OpenTournamentWin();
    void ShowReward();
    void ClaimNormal();
    void OnVideoEnded(bool rewarded);
    void ClaimThenLeave(int amount, int tokens);

    // Claim, video and skip answer once; an unrewarded video gives them back.
    ResultChoices choices_;
    std::vector<engine::Subscription> clicks_;
};
