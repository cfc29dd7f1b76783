/*
 * Runs the main menu: it picks one promo offer, applies the limited event's look and routes the
 * buttons to other screens. CurrentPromoFacts gathers what is on offer, ChoosePromo turns that
 * into one kind, and ShowPromo draws it; the click handler acts on the stored kind and then
 * chooses again. Two static values outlive a single menu object: the per-kind promo switches, and
 * the flag that limits the theming to one pass. Init and three events refresh the promo, while
 * Update polls the theme flag and the menu tutorial.
 */
#include "menus/MainMenu.h"

#include "battle/TutorialManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UISnowEffect.h"
#include "game/AudioManager.h"
#include "game/CurrencyType.h"
#include "game/FighterTableView.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/DailyTaskManager.h"
#include "menus/LimitedEventManager.h"
#include "menus/MenuNav.h"
#include "menus/ShopMenu.h"
#include "menus/MenuWidgets.h"
#include "services/AdsManager.h"
#include "services/GameTracking.h"

#include <functional>

namespace {

using Kind = MainMenu::PromoBonusType;

constexpr const char* kPopupDailyGift = "Popup/DailyGiftPopup";
constexpr const char* kPopupDailyGiftEvent = "Popup/DailyGiftEventPopup";
constexpr const char* kPopupAdsDiamond = "Popup/AdsDiamondPopup";
constexpr const char* kPopupAdsGift = "Popup/AdsGiftPopup";
constexpr int kShopGoldTab = 1;
constexpr int kShopDiamondTab = 2;
constexpr int kEventGiftCount = 7;
constexpr engine::Vector2 kEventGiftIcon{150, 150};
constexpr engine::Vector2 kGiftIcon{250, 250};

// NUM converts to 7, one past the last slot of the seven-entry status array, so a kind that may be
// NUM needs a bounds check before it is used as an index.
std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }

void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

// A missing image or an empty sprite name leaves the current picture in place, so a layout without
// an event variant keeps what it already shows.
void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->sprite.texture = sprite;
}

}  // namespace

void MainMenu::SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status) {
    if (Index(promoType) < sCurrentBonusStatus.size()) sCurrentBonusStatus[Index(promoType)] = status;
}

// The cast gives null when the main menu is not shown. The lowered switch is static, so the next
// Init still reads it.
void MainMenu::EndAdsDiamondPromo() {
    SetCurrentBonusPromoStatus(Kind::AdsDiamond, false);
    if (auto* menu = dynamic_cast<MainMenu*>(Corvane::UI::CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuMain))) menu->UpdatePromoBonus();
}

// The order of the tests is the priority. Only the two advert kinds with a switch read the status
// array; for example, with a video ready, status[3] false and nothing earlier due, the choice
// moves on to AdsCharacter and then AdsGift.
MainMenu::PromoBonusType MainMenu::ChoosePromo(const PromoFacts& facts, const std::array<bool, kPromoStatusCount>& status) {
    if (facts.dailyReward) return Kind::DailyReward;
    if (facts.freeGoldReady) return Kind::FreeCoin;
    if (facts.freeDiamondReady) return Kind::FreeDiamond;
    if (facts.videoReady && status[Index(Kind::AdsDiamond)]) return Kind::AdsDiamond;
    if (status[Index(Kind::AdsCharacter)] && facts.adsCharacterCandidate) return Kind::AdsCharacter;
    if (facts.canClaimAdsGift) return Kind::AdsGift;
    return Kind::NUM;
}

const char* MainMenu::PromoText(PromoBonusType kind) {
    switch (kind) {
        case Kind::DailyReward: return "Daily Gift";
        case Kind::FreeCoin: return "Free Coin";
        case Kind::FreeDiamond: return "Free Diamond";
        case Kind::AdsDiamond: return "Free\nDiamond";
        case Kind::AdsCharacter: return "Free Heroes";
        case Kind::AdsGift: return "Super\nGift";
        case Kind::NUM: break;
    }
    return "";
}

bool MainMenu::IsAdsPromo(PromoBonusType kind) { return kind == Kind::AdsDiamond || kind == Kind::AdsCharacter || kind == Kind::AdsGift; }

void MainMenu::ResetForTests() {
    HasVisitMainMenu = false;
    IsRunOneTime = true;
    sCurrentBonusStatus.fill(true);
}

// Both free timers are compared with the same instant, and a timer that expires exactly now counts
// as ready.
MainMenu::PromoFacts MainMenu::CurrentPromoFacts() {
    GameData& data = GameData::I();
    Corvane::DateTime now = Corvane::Utility::GetCurrentTime();
    PromoFacts facts;
    facts.dailyReward = DailyTaskManager::I()->HasDailyReward();
    facts.freeGoldReady = data.NextFreeGoldTime() <= now;
    facts.freeDiamondReady = data.NextFreeDiamondTime() <= now;
    facts.videoReady = Corvane::Ads::AdsManager::I()->IsRewardAvailable();
    // Asked only when the kinds before it failed and it is still allowed: looking disables it for the run.
    bool earlierWins = facts.dailyReward || facts.freeGoldReady || facts.freeDiamondReady ||
                       (facts.videoReady && sCurrentBonusStatus[Index(Kind::AdsDiamond)]);
    // HasPromoFreeChar must stay last in this chain, because it switches the kind off when it
    // finds nobody. With a daily gift due, earlierWins is true, the fighter table is not searched
    // and the switch keeps its value.
    facts.adsCharacterCandidate = !earlierWins && sCurrentBonusStatus[Index(Kind::AdsCharacter)] && HasPromoFreeChar() >= 0;
    facts.canClaimAdsGift = data.CanClaimAdsGift();
    return facts;
}

void MainMenu::UpdatePromoBonus() {
    mCurrentBonusPromoType = ChoosePromo(CurrentPromoFacts(), sCurrentBonusStatus);
    ShowPromo(mCurrentBonusPromoType);
}

void MainMenu::ShowPromo(PromoBonusType kind) {
    if (kind == Kind::NUM) {
        MenuWidgets::Show(PromoBonusArea, false);
        return;
    }
    MenuWidgets::Show(PromoBonusArea, true);
    // The list is matched by position, so its order must follow the enum: FreeDiamond lights entry
    // 2 and hides the others.
    for (std::size_t i = 0; i < PromoTypeImage.size(); ++i) MenuWidgets::Show(PromoTypeImage[i], i == Index(kind));
    bool ads = IsAdsPromo(kind);
    if (IconADS) IconADS->gameObject()->SetActive(ads);  // the badge says a video is asked for
    const engine::Ref<engine::ui::Text>& shown = ads ? AdsPromoBonusText : PromoBonusText;
    const engine::Ref<engine::ui::Text>& hidden = ads ? PromoBonusText : AdsPromoBonusText;
    if (shown) {
        shown->text = PromoText(kind);
        shown->gameObject()->SetActive(true);
    }
    if (hidden) hidden->gameObject()->SetActive(false);
}

// Returns the first match in table order, not the cheapest. It is more than a lookup: a search
// without a result changes the static switch.
int MainMenu::HasPromoFreeChar() {
    const FighterTableView* table = FighterTableView::Current();
    if (table) {
        for (const auto& fighter : table->Entries()) {
            bool advert = fighter.priceType == static_cast<int>(CurrencyType::ADS);
            // For an advert fighter the unlock price is compared as a number of videos: prices 1
            // and 2 pass the limit of 3, and a price of 3 does not.
            if (advert && fighter.unlockPrice < kPromoFighterMaxVideos && !GameData::I().IsUnlockedFighter(fighter.id)) return fighter.id;
        }
    }
    // A table that is not available ends here too, so the kind stays off until something sets the
    // switch again.
    SetCurrentBonusPromoStatus(Kind::AdsCharacter, false);
    return -1;
}

void MainMenu::OnPromoBonusClicked() {
    Click();
    switch (mCurrentBonusPromoType) {
        case Kind::DailyReward: MenuNav::PushIfBuilt(kPopupDailyGift); break;
        case Kind::FreeCoin: OpenShop(kShopGoldTab); break;
        case Kind::FreeDiamond: OpenShop(kShopDiamondTab); break;
        case Kind::AdsDiamond: MenuNav::PushIfBuilt(kPopupAdsDiamond); break;
        case Kind::AdsCharacter:
            // The id is looked up again rather than remembered from the choice, so a fighter
            // unlocked since then is not offered; -1 opens nothing.
            if (int id = HasPromoFreeChar(); id >= 0) MenuNav::PushIfBuilt(GlobalInfo::UIPopupBuyFighter, {id});
            break;
        case Kind::AdsGift: MenuNav::PushIfBuilt(kPopupAdsGift); break;
        case Kind::NUM: break;
    }
    UpdatePromoBonus();
}

void MainMenu::TurnOnOffEvent() {
    // Update calls this every frame, so the flag keeps the work to one pass. Setting it back to
    // true makes the next frame apply the look again.
    if (!IsRunOneTime) return;
    LimitedEventManager& event = LimitedEventManager::I();
    bool active = event.IsActivateNow();
    SetSprite(BGImage, active ? EventBG : OriginBG);
    SetSprite(IconADS, active ? EventAdS : OriginAdS);
    SetSprite(MainButtons, active ? EventMainButtons : OriginMainButtons);
    SetSprite(IconGift, active ? EventIconGift : OriginIconGift);
    if (IconGift) engine::ui::RectTransform::Ensure(IconGift->gameObject())->sizeDelta_ = active ? kEventGiftIcon : kGiftIcon;
    MenuWidgets::Show(BGSnowEvent, active);
    MenuWidgets::Show(TaskEvent, active);
    MenuWidgets::Show(IconBG, active);
    if (auto* snow = Corvane::UI::UISnowEffect::I()) MenuWidgets::Show(snow->gameObject(), active);
    // The calendar entry needs a running event, fewer than seven gifts claimed and one due now;
    // after the seventh claim it stays hidden.
    MenuWidgets::Show(DailyTaskEvent, active && event.ClaimedDailyGifts() < kEventGiftCount && event.HasDailyReward());
    IsRunOneTime = false;
}

void MainMenu::GoTo(const std::string& id, const Corvane::UI::UIParams& params) { MenuNav::PushAndClose(id, this, params); }

// The shop's back button returns here.
void MainMenu::OpenShop(int tab) {
    // Tab 0 means no particular tab and sends no parameter. If the shop does not open, the cast
    // gives null and no back menu is set.
    Corvane::UI::UIParams params;
    if (tab > 0) params.emplace_back(tab);
    if (auto* shop = dynamic_cast<ShopMenu*>(MenuNav::PushAndClose(GlobalInfo::UIMenuShop, this, params))) shop->SetBackMenu(GlobalInfo::UIMenuMain);
}

void MainMenu::WireButtons() {
    // The buttons sound their own click (the layout's sounding buttons).
    auto wire = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        // The subscription is kept in a member because dropping it would end the connection.
        // Buttons absent from the layout are skipped.
        if (button) clicks_.push_back(button->onClick_.Subscribe(std::move(action)));
    };
    wire(StartButton, [this] { GoTo(GlobalInfo::UIMenuGameMode); });
    wire(DailyTask, [] { MenuNav::PushIfBuilt(GlobalInfo::UIPopupDailyTask); });
    wire(TaskEventButton, [this] { GoTo(GlobalInfo::UIMenuEventMode); });
    wire(DailyTaskEventButton, [] { MenuNav::PushIfBuilt(kPopupDailyGiftEvent); });
    // The event is checked at the click, not when wiring, so an event that ends while the menu is
    // open leads to the ordinary casino.
    wire(CasinoButton, [this] { GoTo(LimitedEventManager::I().IsActivateNow() ? GlobalInfo::UIMenuCasinoEvent : GlobalInfo::UIMenuCasino); });
    wire(ShopButton, [this] { OpenShop(0); });
    wire(SettingButton, [] { MenuNav::PushIfBuilt(GlobalInfo::UIPopupSetting); });
    // The promo click plays its own sound.
    if (PromoBonusButton) clicks_.push_back(PromoBonusButton->onClick_.Subscribe([this] { OnPromoBonusClicked(); }));
}

void MainMenu::Start() {
    // Set outside TurnOnOffEvent, which returns at once when its flag is already down, so a menu
    // created later in the run still gets the right snow state.
    MenuWidgets::Show(BGSnowEvent, LimitedEventManager::I().IsActivateNow());
    WireButtons();
    TurnOnOffEvent();
}

void MainMenu::Init(const Corvane::UI::UIParams& initParams) {
    BaseUIMenu::Init(initParams);
    Corvane::Ads::AdsManager::I()->HideBanner();
    UpdatePromoBonus();
}

// The refresh subscriptions live from enable to disable, so a hidden menu does not react to them.
// The session is tracked on the first enable of the run only.
void MainMenu::OnEnable() {
    tutorialAsked_ = false;
    refresh_.push_back(DailyTaskManager::EventDailyRewardUpdated.Subscribe([this] { UpdatePromoBonus(); }));
    refresh_.push_back(GameData::EventOnAdsGiftClaimed.Subscribe([this] { UpdatePromoBonus(); }));
    refresh_.push_back(GameData::EventOnCharacterUnlocked.Subscribe([this] { UpdatePromoBonus(); }));
    if (HasVisitMainMenu) return;
    HasVisitMainMenu = true;
    GameTracking::TrackGameSession();
}

void MainMenu::OnDisable() { refresh_.clear(); }

void MainMenu::Update() {
    StartMenuTutorial();
    TurnOnOffEvent();
}

void MainMenu::StartMenuTutorial() {
    if (tutorialAsked_ || TutorialManager::OnTutorial) return;
    // While another menu is reported as current, the request waits: tutorialAsked_ is still false,
    // so the next frame tries again.
    if (Corvane::UI::CanvasManager::I()->GetCurrentMenu(Corvane::UI::eUILayer::Popup) != this) return;
    GameData& data = GameData::I();
    if (!data.IsDoneTutorial()) return;
    int step = data.GetTutorialStep();
    if (step > 1) return;
    tutorialAsked_ = true;
    // Step 0 or below starts the Reward tutorial and step 1 the Casino one; from step 2 on, the
    // check above has already returned.
    TutorialManager::StartUITutorial(step <= 0 ? TutorialManager::eTutorialUIStep::Reward : TutorialManager::eTutorialUIStep::Casino);
}

// Yes saves the profile before the game stops, so nothing of the session is lost.
void MainMenu::HandleSafeChoice() {
    std::function<void()> quit = [] {
        Corvane::SaveGameManager::I().Save(true, true, true);
        engine::Application::Current().Quit();
    };
    // std::any remembers the exact type it was given, so the texts are wrapped as std::string and
    // the action as std::function; a bare literal or lambda would be stored under a different
    // type.
    MenuNav::PushIfBuilt(GlobalInfo::UIPopupMessage, {std::string("Quit Game"), std::string("Do you want to exit game?"), std::any(), quit});
}
