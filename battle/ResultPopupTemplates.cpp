/*
 * Ties five popup layouts to their components. Register stores one bind function per layout path,
 * and each bind function adds the popup's component to the root of the view it is given, then
 * fills the component's fields with objects and components looked up by path below that root. The
 * path strings are a contract with the layouts: a part renamed or moved there has to be renamed
 * here too. No behaviour lives here; the popups work with the references they receive.
 */
#include "battle/ResultPopupTemplates.h"

#include "battle/ControlPopup.h"
#include "battle/LosePopup.h"
#include "battle/PausePopup.h"
#include "battle/WinPopup.h"
#include "battle/WinStoryPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"

#include <array>
#include <string>

namespace ResultPopupTemplates {

namespace {

using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// The reward pictures of an area, in RewardType order.
constexpr std::array<const char*, 3> kRewardKinds{"Gold", "Diamond", "Fighter"};

// The same three reward kinds are bound twice, once for the normal reward and once for the ads
// reward, with kRewardKinds supplying both the array index and the node name. Index 2, for
// example, is "Panel/NormalReward/Fighter" in one array and "Panel/AdsReward/Fighter" in the
// other.
void BindWin(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<WinPopup>();
    popup->ButtonNormal = view.Get<Button>("Panel/ButtonNormal");
    popup->ButtonAds = view.Get<Button>("Panel/ButtonAds");
    popup->ButtonSkip = view.Get<Button>("Panel/ButtonSkip");
    for (std::size_t i = 0; i < kRewardKinds.size(); ++i) {
        popup->RewardIcon[i] = view.Find(std::string("Panel/NormalReward/") + kRewardKinds[i]);
        popup->AdsRewardImage[i] = view.Find(std::string("Panel/AdsReward/") + kRewardKinds[i]);
    }
    // The Fighter nodes serve two fields each: the loop above stored the whole object, and these
    // two lines take the Image on that same object.
    popup->FighterAvatar = view.Get<Image>("Panel/NormalReward/Fighter");
    popup->fighterAvatarFull_ = view.Get<Image>("Panel/AdsReward/Fighter");
    popup->NormalRewardText = view.Get<Text>("Panel/NormalReward/Amount");
    popup->AdsRewardText = view.Get<Text>("Panel/AdsReward/Amount");
    popup->NormalRewardEventText = view.Get<Text>("Panel/NormalReward/Tokens");
    popup->AdsRewardEventText = view.Get<Text>("Panel/AdsReward/Tokens");
    popup->ContentText = view.Find("Panel/ContentText");
}

// The loop bounds come from the popup's own arrays, so those arrays decide how many cards, stars
// and reward areas are looked up. The layout has to number its nodes from 0 to match.
void BindWinStory(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<WinStoryPopup>();
    popup->ExitButton = view.Get<Button>("Panel/ExitButton");
    popup->TextExitButton = view.Get<Text>("Panel/ExitButton/Label");
    popup->AdsButton = view.Get<Button>("Panel/AdsButton");
    popup->TextAdsButton = view.Get<Text>("Panel/AdsButton/Label");
    popup->replayButton_ = view.Get<Button>("Panel/ReplayButton");
    popup->NextButton = view.Get<Button>("Panel/NextButton");
    for (std::size_t i = 0; i < popup->CharacterAvatarObj.size(); ++i) {
        // For i = 1 the card is "Panel/Card1" and its portrait
        // "Panel/Card1/HeroBackground/HeroImage".
        std::string card = "Panel/Card" + std::to_string(i);
        WinStoryPopup::Card& slot = popup->CharacterAvatarObj[i];
        slot.root = view.Find(card);
        slot.background = view.Get<Image>(card + "/HeroBackground");
        slot.image = view.Get<Image>(card + "/HeroBackground/HeroImage");
        slot.name = view.Get<Text>(card + "/HeroBackground/NamePlate/HeroName");
        slot.deadIcon = view.Find(card + "/HeroBackground/DeadIcon");
    }
    for (std::size_t i = 0; i < popup->StoryRankImage.size(); ++i) {
        std::string star = "Panel/Star" + std::to_string(i);
        popup->StoryRankImage[i] = view.Get<Image>(star + "/Image");
        popup->StoryRankFXImage[i] = view.Find(star + "/FX");
    }
    for (std::size_t area = 0; area < popup->RewardArea.size(); ++area) {
        std::string path = "Panel/RewardArea" + std::to_string(area);
        popup->RewardArea[area] = view.Find(path);
        for (std::size_t kind = 0; kind < kRewardKinds.size(); ++kind) {
            // Both areas' kinds share one flat array, area by area: kind 2 of area 1 lands at 2 +
            // 3 * 1 = 5. The 3 is the length of kRewardKinds, and the two must change together;
            // with four kinds, kind 3 of area 0 would take the slot of kind 0 of area 1.
            std::size_t index = kind + 3 * area;
            popup->RewardTypeObject[index] = view.Find(path + "/" + kRewardKinds[kind]);
            popup->RewardAmount[index] = view.Get<Text>(path + "/" + kRewardKinds[kind] + "/Amount");
        }
        // Here the picture is a child of the Fighter node, unlike in the win popup, where it is on
        // the node itself.
        popup->rewardFighter_[area] = view.Get<Image>(path + "/Fighter/Image");
    }
    // Tokens are not in kRewardKinds, so the loop above does not reach them; each area's token
    // object has a field of its own.
    popup->Object_Token = view.Find("Panel/RewardArea0/Token");
    popup->Object_TokenADS = view.Find("Panel/RewardArea1/Token");
}

void BindLose(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<LosePopup>();
    popup->ButtonMenu = view.Get<Button>("Panel/ButtonMenu");
    popup->ButtonReborn = view.Get<Button>("Panel/ButtonReborn");
    popup->ButtonButtonFastForward = view.Get<Button>("Panel/ButtonButtonFastForward");
    popup->AdsWaitTimeImage = view.Get<Image>("Panel/AdsWaitTimeImage");
}

void BindPause(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<PausePopup>();
    popup->ButtonResume = view.Get<Button>("Panel/ButtonResume");
    popup->ButtonExit = view.Get<Button>("Panel/ButtonExit");
    popup->ButtonHelp = view.Get<Button>("Panel/ButtonHelp");
}

void BindControl(const UiLayoutView& view) {
    view.root()->AddComponent<ControlPopup>()->BackButton = view.Get<Button>("Panel/BackButton");
}

}  // namespace

void Register() {
    using Corvane::UI::UiLayout;
    UiLayout::RegisterScreen("UI/Popup/WinPopup", BindWin);
    UiLayout::RegisterScreen("UI/Popup/WinStoryPopup", BindWinStory);
    UiLayout::RegisterScreen("UI/Popup/LosePopup", BindLose);
    UiLayout::RegisterScreen("UI/Popup/PausePopup", BindPause);
    UiLayout::RegisterScreen("UI/Popup/ControlPopup", BindControl);
}

}  // namespace ResultPopupTemplates
