/*
 * Connects the objects of two laid-out screens to the fields of their components, by path within
 * the layout. Register stores one bind function per screen name; such a function adds the screen's
 * component to the view's root and fills its references. The story map is bound in two parts, the
 * scrolling map and the mission popup, and its nodes get components of their own. Paths here and
 * object names in the layout have to change together.
 */
#include "menus/StoryScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "game/GlobalInfo.h"
#include "menus/MenuTemplates.h"
#include "menus/RewardTypeGroups.h"
#include "menus/StoryLockPopup.h"
#include "menus/StoryModeMenu.h"
#include "menus/StoryModeMissionItem.h"

#include <string>

namespace StoryScreenTemplates {
namespace {

using Corvane::UI::UiLayout;
using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Both prefixes end in a slash so that a child's name can be appended directly.
constexpr const char* kContent = "MapScroll/MapScrollContent/";
constexpr const char* kPopup = "MiniPopup/Panel/";
constexpr int kRegions = 3;
constexpr int kMapPictures = 5;

// Returns null when there is no object at the path; otherwise the object gains a
// StoryModeMissionItem whose references are filled here.
StoryModeMissionItem* BindNode(const UiLayoutView& view, const std::string& at) {
    engine::GameObject* root = view.Find(at);
    if (!root) return nullptr;
    auto* node = root->AddComponent<StoryModeMissionItem>();
    // The node's other parts all lie below its ClickButton, so this prefix carries the trailing
    // slash that the lookup of the button itself must not have.
    std::string button = at + "/ClickButton/";
    node->ClickButton = view.Get<Button>(at + "/ClickButton");
    node->CommingSoonText = view.Get<Text>(button + "CommingSoonText");
    node->LevelText = view.Get<Text>(button + "LevelText");
    node->UnclaimedNotice = view.Find(button + "UnclaimedNotice");
    node->StarImageHolder = view.Find(button + "StarImageHolder");
    for (int s = 0; s < StoryModeMissionItem::kStars; ++s)
        node->ProgressStarImage[static_cast<std::size_t>(s)] = view.Get<Image>(button + "StarImageHolder/Star" + std::to_string(s));
    node->NormalHolder = view.Find(button + "NormalHolder");
    node->NormalImage = view.Get<Image>(button + "NormalHolder/NormalImage");
    node->BossHolder = view.Find(button + "BossHolder");
    node->BossImage = view.Get<Image>(button + "BossHolder/BossImage");
    node->BossImage_CharacterIcon = view.Get<Image>(button + "BossHolder/Clip/BossImage_CharacterIcon");
    return node;
}

void BindMap(const UiLayoutView& view, StoryModeMenu* menu) {
    const std::string content = kContent;
    // The number of missions comes from the layout: counting stops at the first missing index, so
    // with Mission0, Mission1 and Mission3 present only two nodes are bound. The names must run
    // from 0 without a gap; the same holds for the Dots below.
    for (int i = 0; view.Has(content + "Mission" + std::to_string(i)); ++i) menu->StoryMission.emplace_back(BindNode(view, content + "Mission" + std::to_string(i)));
    // The template gets its component and references too, but stays out of StoryMission; the menu
    // keeps it only as an object.
    BindNode(view, content + "TemplateNode");
    menu->templateNode_ = view.Find(content + "TemplateNode");
    for (int k = 0; view.Has(content + "Dots" + std::to_string(k)); ++k) menu->DotObjs.emplace_back(view.Find(content + "Dots" + std::to_string(k)));
    // All Land pictures come first, then all Banners: with three regions, entries 0 to 2 are lands
    // and region 1's banner is entry 3 + 1 = 4. Code that indexes UnlockedMapImage depends on this
    // order.
    for (const char* picture : {"Land", "Banner"})
        for (int r = 0; r < kRegions; ++r) menu->UnlockedMapImage.emplace_back(view.Find(content + "Region" + std::to_string(r) + picture));
    // Cuts the trailing slash off the prefix to get the path of the content object itself.
    menu->MapScrollContent = view.Find(content.substr(0, content.size() - 1));
    menu->CurrentMissionIndicatorObj = view.Find(content + "CurrentMissionIndicatorObj");
    menu->WaitTimeLockObj = view.Find(content + "WaitTimeLockObj");
    menu->OriginLand = view.Find("OriginLand");
    menu->EventLand = view.Find("EventLand");
    menu->mapScroll_ = view.Get<engine::ui::ScrollRect>("MapScroll");
}

void BindMissionPopup(const UiLayoutView& view, StoryModeMenu* menu) {
    const std::string popup = kPopup;
    menu->MiniPopup = view.Find("MiniPopup");
    menu->NextButton = view.Get<Button>(popup + "NextButton");
    menu->closeButton_ = view.Get<Button>(popup + "CloseButton");
    menu->MapLevelText = view.Get<Text>(popup + "MapLevelText");
    menu->MissionMapBackground = view.Get<Image>(popup + "Arena/MissionMapBackground");
    menu->mapName_ = view.Get<Text>(popup + "Arena/MissionMapBackground/MapName");
    // Only the texture name is taken from each picture. MapSprite is read by map id, so Map0 to
    // Map4 have to be present in order for position and id to agree.
    for (int m = 0; m < kMapPictures; ++m)
        if (Image* picture = view.Get<Image>("MapSprites/Map" + std::to_string(m))) menu->MapSprite.push_back(picture->sprite.texture);
    for (std::size_t s = 0; s < StoryModeMenu::kPortraitsPerSide; ++s) {
        std::string n = std::to_string(s);
        // For s = 1 this gives MiniPopup/Panel/Teams/LeftCharacter1Slot/Clip/LeftCharacter1.
        menu->LeftCharacter[s] = view.Get<Image>(popup + "Teams/LeftCharacter" + n + "Slot/Clip/LeftCharacter" + n);
        menu->RightCharacter[s] = view.Get<Image>(popup + "Teams/RightCharacter" + n + "Slot/Clip/RightCharacter" + n);
    }
    // Takes the three reward arrays to fill by reward type. It has to run before the CHARACTER
    // picture is set below, which would otherwise be open to being overwritten.
    BindRewardTypeGroups(view, popup + "Reward/", menu->RewardObject, menu->RewardAmount, menu->RewardImage);
    // The fighter's picture is clipped to the reward panel.
    menu->RewardImage[static_cast<std::size_t>(RewardType::CHARACTER)] = view.Get<Image>(popup + "Reward/Character/Clip/Portrait");
    menu->clearedText_ = view.Find(popup + "Reward/ClearedText");
    menu->RewardEventAmount.emplace_back(view.Find(popup + "Reward/EventReward"));
}

void BindStoryModeMenu(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<StoryModeMenu>();
    BindMap(view, menu);
    BindMissionPopup(view, menu);
    menu->BackButton = view.Get<Button>("BackButton");
    menu->EventBG = view.Find("EventBG");
    BindTopBar(view, "TopBar");
}

void BindStoryLockPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<StoryLockPopup>();
    popup->WaitTimeText = view.Get<Text>("Panel/WaitTimeText");
    popup->DiamondButton = view.Get<Button>("Panel/DiamondButton");
    popup->DiamondPriceText = view.Get<Text>("Panel/DiamondButton/DiamondPriceText");
    popup->AdsButton = view.Get<Button>("Panel/AdsButton");
    popup->AdsReduceTime = view.Get<Text>("Panel/AdsButton/AdsReduceTime");
    popup->BackButton = view.Get<Button>("Panel/BackButton");
}

}  // namespace

// The names come from GlobalInfo with the UI/ prefix in front; a screen asked for under another
// spelling would not match its bind function.
void Register() {
    UiLayout::RegisterScreen(std::string("UI/") + GlobalInfo::UIMenuStoryMode, BindStoryModeMenu);
    UiLayout::RegisterScreen(std::string("UI/") + GlobalInfo::UIPopupStoryLock, BindStoryLockPopup);
}

}  // namespace StoryScreenTemplates
