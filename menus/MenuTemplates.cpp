/*
 * Connects each menu layout to its behaviour: a binder adds the screen's component to the layout's
 * root and fills its references by looking elements up by path. RegisterMenuTemplates hands these
 * binders to UiLayout under "UI/" identifiers, then lets the battle, reward, fighter, casino,
 * event, tournament and story groups register their own. BindTopBar and BindMessageBox are the
 * parts that several layouts share. The path strings are a contract with the layouts, so an
 * element renamed or moved there has to change here too.
 */
#include "menus/MenuTemplates.h"

#include "battle/TutorialButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiLayout.h"
#include "game/ButtonSound.h"
#include "menus/BattleScreenTemplates.h"
#include "menus/CasinoNotification.h"
#include "menus/CasinoScreenTemplates.h"
#include "menus/EventScreenTemplates.h"
#include "menus/LimitedEventNotification.h"
#include "menus/DailyTaskNotification.h"
#include "menus/FreeMoneyNotification.h"
#include "menus/FighterScreenTemplates.h"
#include "menus/FlashScreen.h"
#include "menus/FighterMessagePopup.h"
#include "menus/GameModeMenu.h"
#include "menus/MainMenu.h"
#include "menus/MessagePopup.h"
#include "menus/TopBar.h"
#include "menus/PolicyPopup.h"
#include "menus/RatePopup.h"
#include "menus/RewardScreenTemplates.h"
#include "menus/StoryScreenTemplates.h"
#include "menus/SettingPopup.h"
#include "menus/TournamentScreenTemplates.h"

#include <algorithm>

namespace {

// Keeps the splash up while the game loads, then lets it fade once the main menu has been shown, so it
// neither hides nor blocks what opens under it.
class SplashFade : public engine::Behaviour {
public:
    // Time from alpha 1 to 0; a frame of 0.1 s takes off 0.1 / 0.5 = 0.2, so five such frames
    // finish the fade.
    static constexpr float kFadeSeconds = 0.5f;

    // Resets both values, so a splash that is enabled again starts opaque and blocking instead of
    // where its last fade ended.
    void OnEnable() override {
        if (auto* group = Group()) {
            group->alpha = 1;
            group->blocksRaycasts = true;
        }
    }
    // Polls the main menu's static flag each frame, so nobody has to tell the splash to go. Once
    // faded it stays active at alpha 0; nothing here closes it.
    void Update() override {
        auto* group = Group();
        if (!group || !MainMenu::HasVisitMainMenu) return;
        // Released in the first frame of the fade, so the menu below takes presses while the
        // picture is still vanishing.
        group->blocksRaycasts = false;
        // Unscaled time keeps the fade running when game time is slowed or stopped. The clamp ends
        // it at exactly 0: from 0.02, a step of 0.032 would otherwise give -0.012.
        group->alpha = std::max(0.0f, group->alpha - engine::Time::unscaledDeltaTime() / kFadeSeconds);
    }

private:
    engine::ui::CanvasGroup* Group() const { return GetComponent<engine::ui::CanvasGroup>(); }
};

using Corvane::UI::UiLayoutView;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Gives the element itself, where view.Get gives one of its components. The result can be null, so
// callers that add a component to it test it first.
engine::GameObject* Object(const UiLayoutView& view, std::string_view path) { return view.Find(path); }

// Fills the main menu's references, then hangs the tutorial markers, the currency bar and the
// badges on their own elements.
void BindMainMenu(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<MainMenu>();
    menu->TaskEvent = Object(view, "TaskEvent");
    menu->DailyTaskEvent = Object(view, "DailyTaskEvent");
    menu->BGSnowEvent = Object(view, "BGSnowEvent");
    menu->IconBG = Object(view, "PromoBonusArea/PromoBonusButton/IconBG");
    menu->BGImage = view.Get<Image>("BGImage");
    menu->IconADS = view.Get<Image>("PromoBonusArea/PromoBonusButton/IconADS");
    menu->MainButtons = view.Get<Image>("MainButtons");
    menu->IconGift = view.Get<Image>("PromoBonusArea/PromoBonusButton/IconGift");
    // Picture names come in pairs, one for the normal look and one for the event look. Only the
    // names are stored here; a new themed picture needs both halves.
    menu->OriginBG = "Generated/MenuSky";
    menu->EventBG = "Generated/MenuSkyWinter";
    menu->OriginAdS = "Generated/AdsBadge";
    menu->EventAdS = "Generated/AdsBadgeWinter";
    menu->OriginMainButtons = "Generated/MainButtons";
    menu->EventMainButtons = "Generated/MainButtonsWinter";
    menu->OriginIconGift = "Generated/Gift";
    menu->EventIconGift = "Generated/GiftWinter";
    menu->StartButton = view.Get<Button>("MainButtons/StartButton");
    menu->ShopButton = view.Get<Button>("MainButtons/ShopButton");
    menu->CasinoButton = view.Get<Button>("MainButtons/CasinoButton");
    menu->DailyTask = view.Get<Button>("MainButtons/DailyTask");
    menu->TaskEventButton = view.Get<Button>("TaskEvent/TaskEventButton");
    menu->DailyTaskEventButton = view.Get<Button>("DailyTaskEvent/DailyTaskEventButton");
    menu->SettingButton = view.Get<Button>("SettingButton");
    menu->PromoBonusButton = view.Get<Button>("PromoBonusArea/PromoBonusButton");
    // The area is the parent of the promo button bound above, so switching it off takes the button
    // and its texts along.
    menu->PromoBonusArea = Object(view, "PromoBonusArea");
    menu->PromoBonusText = view.Get<Text>("PromoBonusArea/PromoBonusButton/PromoBonusText");
    menu->AdsPromoBonusText = view.Get<Text>("PromoBonusArea/PromoBonusButton/AdsPromoBonusText");
    // The menu tutorials lead to these two.
    for (Button* led : {menu->PromoBonusButton.get(), menu->CasinoButton.get()})
        if (led) led->gameObject()->AddComponent<TutorialButton>();
    // The list follows the order of these names. A picture the layout lacks is skipped rather than
    // stored as null, which moves the later ones down: AdsDiamond has index 3 only while the three
    // before it exist.
    for (const char* kind : {"DailyReward", "FreeCoin", "FreeDiamond", "AdsDiamond", "AdsCharacter", "AdsGift"})
        if (auto* picture = Object(view, std::string("PromoBonusArea/PromoBonusButton/PromoTypeImage/") + kind)) menu->PromoTypeImage.emplace_back(picture);
    BindTopBar(view, "TopBar");
    // Each badge runs on its own behaviour; MainMenu gets no reference to it. A layout may leave
    // any of the four out.
    if (auto* badge = Object(view, "MainButtons/DailyTaskBadge")) badge->AddComponent<DailyTaskNotification>();
    if (auto* badge = Object(view, "MainButtons/ShopBadge")) badge->AddComponent<FreeMoneyNotification>();
    if (auto* badge = Object(view, "MainButtons/CasinoBadge")) badge->AddComponent<CasinoNotification>();
    if (auto* badge = Object(view, "TaskEvent/TaskEventBadge")) badge->AddComponent<LimitedEventNotification>();
}

void BindSettingPopup(const UiLayoutView& view) {
    auto* popup = view.root()->AddComponent<SettingPopup>();
    // Both switches are stored as a pair with the "on" button at index 0 and the "off" button at
    // index 1, so the order inside the braces matters.
    popup->SoundButton = {view.Get<Button>("Panel/SoundRow/SoundOn"), view.Get<Button>("Panel/SoundRow/SoundOff")};
    popup->VibrationButton = {view.Get<Button>("Panel/VibrationRow/VibrationOn"), view.Get<Button>("Panel/VibrationRow/VibrationOff")};
    popup->BackButton = view.Get<Button>("Panel/CloseButton");
    popup->FanpageButton = view.Get<Button>("Panel/Links/FanpageButton");
    popup->PrivatePolicyButton = view.Get<Button>("Panel/Links/PrivatePolicyButton");
    popup->TermButton = view.Get<Button>("Panel/Links/TermButton");
    popup->FeedbackButton = view.Get<Button>("Panel/Links/FeedbackButton");
}

void BindGameModeMenu(const UiLayoutView& view) {
    auto* menu = view.root()->AddComponent<GameModeMenu>();
    // One round per entry of kDisplayOrder, so the layout needs ModeButton0 up to the size minus
    // one; a longer order needs more buttons there.
    for (std::size_t j = 0; j < GameModeMenu::kDisplayOrder.size(); ++j) {
        std::string button = "Modes/ModeButton" + std::to_string(j);
        view.Collect<Button>(button, menu->ModeButton);
        // The lookup result is stored as it comes, null included, so entry j of the image lists
        // keeps belonging to button j.
        menu->ModeButtonImageOff.emplace_back(view.Find(button + "/ImageOff"));
        menu->ModeButtonImageOn.emplace_back(view.Find(button + "/ImageOn"));
        // Two labels go in per button, "off" before "on": button j has its labels at 2 * j and 2 *
        // j + 1, so button 3 uses 6 and 7.
        menu->ModeButtonText.emplace_back(view.Get<Text>(button + "/ImageOff/Label"));
        menu->ModeButtonText.emplace_back(view.Get<Text>(button + "/ImageOn/Label"));
    }
    menu->DifficultButton = view.Get<Button>("ModePanel/DifficultButton");
    menu->DifficultButtonText = view.Get<Text>("ModePanel/DifficultButton/Label");
    menu->ModeName = view.Get<Text>("ModePanel/ModeName");
    menu->ModeDescription = view.Get<Text>("ModePanel/ModeDescription");
    // The plain and the event reward panel are separate objects with their own text and image;
    // only the event one has a token text as well.
    menu->ModeRewardBackground = view.Find("ModePanel/ModeRewardBackground");
    menu->ModeRewardBackgroundEvent = view.Find("ModePanel/ModeRewardBackgroundEvent");
    menu->ModeRewardText = view.Get<Text>("ModePanel/ModeRewardBackground/RewardGroup/Text");
    menu->ModeRewardImage = view.Get<Image>("ModePanel/ModeRewardBackground/RewardGroup/Image");
    menu->ModeRewardTextEvent = view.Get<Text>("ModePanel/ModeRewardBackgroundEvent/EventRewardGroup/Text");
    menu->ModeRewardImageEvent = view.Get<Image>("ModePanel/ModeRewardBackgroundEvent/EventRewardGroup/Image");
    menu->ModeRewardTokenTextEvent = view.Get<Text>("ModePanel/ModeRewardBackgroundEvent/TokenGroup/Text");
    menu->EventBG = view.Find("EventBG");
    menu->BackButton = view.Get<Button>("BackButton");
    menu->NextButton = view.Get<Button>("NextButton");
    BindTopBar(view, "TopBar");
}

}  // namespace

// The currency bar of a screen, under `path` ("TopBar" in the screen's layout).
void BindTopBar(const Corvane::UI::UiLayoutView& view, const std::string& path) {
    engine::GameObject* root = view.Find(path);
    // A layout without the bar gets no TopBar component, so binders can call this without checking
    // first.
    if (!root) return;
    auto* bar = root->AddComponent<TopBar>();
    // Elements are looked up from the layout's root, not from the bar, hence the prefix: "TopBar"
    // leads to "TopBar/SoftCurrency/SoftCurrencyText".
    bar->SoftCurrencyText = view.Get<Text>(path + "/SoftCurrency/SoftCurrencyText");
    bar->HardCurrencyText = view.Get<Text>(path + "/HardCurrency/HardCurrencyText");
    bar->EventCurrencyText = view.Get<Text>(path + "/EventCurrency/EventCurrencyText");
    bar->BuySoftCurrencyButton = view.Get<Button>(path + "/SoftCurrency/BuySoftCurrencyButton");
    bar->BuyHardCurrencyButton = view.Get<Button>(path + "/HardCurrency/BuyHardCurrencyButton");
    bar->EventCurrency = Object(view, path + "/EventCurrency");
}

// The caller adds the component and passes it in, because its class varies: a plain MessagePopup
// or a FighterMessagePopup. Only the fields of the base class are filled.
void BindMessageBox(const UiLayoutView& view, MessagePopup* popup) {
    // The title has to stay a direct child of TitleBar: MessagePopup::Init hides the title's
    // parent when there is no title, and directly under Panel that would hide the whole box.
    popup->PopupTitleText = view.Get<Text>("Panel/TitleBar/Title");
    popup->ContentText = view.Get<Text>("Panel/Content");
    popup->ButtonOk = view.Get<Button>("Panel/ButtonOk");
    popup->ButtonNo = view.Get<Button>("Panel/ButtonNo");
    popup->ButtonYes = view.Get<Button>("Panel/ButtonYes");
}

// MenuNav names a screen without the "UI/" prefix, so "Popup/RatePopup" there is
// "UI/Popup/RatePopup" here.
void RegisterMenuTemplates() {
    ButtonSound::RegisterBehaviour();
    using Corvane::UI::UiLayout;
    UiLayout::RegisterScreen("UI/FlashScreen", [](const UiLayoutView& view) {
        view.root()->AddComponent<FlashScreen>();
        // Added before SplashFade, which looks the group up on its own object and does nothing
        // without it.
        view.root()->AddComponent<engine::ui::CanvasGroup>();
        view.root()->AddComponent<SplashFade>();
    });
    UiLayout::RegisterScreen("UI/MainMenu", BindMainMenu);
    UiLayout::RegisterScreen("UI/Popup/PolicyPopup", [](const UiLayoutView& view) {
        view.root()->AddComponent<PolicyPopup>()->ButtonOk = view.Get<engine::ui::Button>("Panel/ButtonOk");
    });
    UiLayout::RegisterScreen("UI/Popup/MessagePopup", [](const UiLayoutView& view) { BindMessageBox(view, view.root()->AddComponent<MessagePopup>()); });
    UiLayout::RegisterScreen("UI/Popup/FighterMessagePopup", [](const UiLayoutView& view) {
        auto* popup = view.root()->AddComponent<FighterMessagePopup>();
        BindMessageBox(view, popup);
        // The icon is the one element this popup has beyond the shared box.
        popup->CharacterIcon = view.Get<Image>("Panel/CharacterIcon");
    });
    UiLayout::RegisterScreen("UI/Popup/RatePopup", [](const UiLayoutView& view) {
        auto* popup = view.root()->AddComponent<RatePopup>();
        popup->ButtonNo = view.Get<Button>("Panel/ButtonNo");
        popup->ButtonYes = view.Get<Button>("Panel/ButtonYes");
    });
    UiLayout::RegisterScreen("UI/Popup/SettingPopup", BindSettingPopup);
    UiLayout::RegisterScreen("UI/GameModeMenu", BindGameModeMenu);
    BattleScreenTemplates::Register();
    RewardScreenTemplates::Register();
    FighterScreenTemplates::Register();
    CasinoScreenTemplates::Register();
    EventScreenTemplates::Register();
    TournamentScreenTemplates::Register();
    StoryScreenTemplates::Register();
}
