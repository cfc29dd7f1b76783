#pragma once
// The hub every screen is reached from: play, shop, casino, missions, settings, the limited event, and one
// promo button that points at the most useful free or advert reward of the moment. It switches its look for
// the limited event and starts the menu tutorials once the battle tutorial is done.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MainMenu : public Corvane::UI::BaseUIMenu {
public:
    // In priority order; NUM offers nothing.
    enum class PromoBonusType { DailyReward = 0, FreeCoin = 1, FreeDiamond = 2, AdsDiamond = 3, AdsCharacter = 4, AdsGift = 5, NUM = 7 };
    static constexpr std::size_t kPromoKinds = 6;
    static constexpr std::size_t kPromoStatusCount = 7;
    // Cheaper than this many videos, an advert fighter is worth promoting.
    static constexpr int kPromoFighterMaxVideos = 3;

    // What the promo choice looks at, gathered in one place so the choice itself is a plain rule.
    struct PromoFacts {
        bool dailyReward = false;
        bool freeGoldReady = false;
        bool freeDiamondReady = false;
        bool videoReady = false;
        bool adsCharacterCandidate = false;  // asked only while the kind is still allowed
        bool canClaimAdsGift = false;
    };

    // Live for the whole run, never saved.
    static inline bool HasVisitMainMenu = false;
    static inline bool IsRunOneTime = true;
    static inline std::array<bool, kPromoStatusCount> sCurrentBonusStatus = {true, true, true, true, true, true, true};

    MainMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    // Theme objects and images with their two sprites each.
    engine::Ref<engine::GameObject> TaskEvent, DailyTaskEvent, BGSnowEvent, IconBG;
    engine::Ref<engine::ui::Image> BGImage, IconADS, MainButtons, IconGift;
    std::string OriginBG, EventBG, OriginAdS, EventAdS, OriginMainButtons, EventMainButtons, OriginIconGift, EventIconGift;
    engine::Ref<engine::ui::Button> StartButton, ShopButton, DailyTask, TaskEventButton, DailyTaskEventButton, CasinoButton,
        SettingButton, PromoBonusButton;
    engine::Ref<engine::GameObject> PromoBonusArea;
    engine::Ref<engine::ui::Text> PromoBonusText, AdsPromoBonusText;
    std::vector<engine::Ref<engine::GameObject>> PromoTypeImage;  // by kind

    PromoBonusType mCurrentBonusPromoType = PromoBonusType::NUM;

    static void SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status);
    // After a diamond video elsewhere: the offer stops for the run and an open main menu chooses again.
    static void EndAdsDiamondPromo();
    static PromoBonusType ChoosePromo(const PromoFacts& facts, const std::array<bool, kPromoStatusCount>& status);
    // The label of a kind, and whether it goes to the advert label.
    static const char* PromoText(PromoBonusType kind);
    static bool IsAdsPromo(PromoBonusType kind);
    // Back to the values of a fresh run.
    static void ResetForTests();

    void UpdatePromoBonus();
    int HasPromoFreeChar();
    void OnPromoBonusClicked();
    void TurnOnOffEvent();

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PromoFacts CurrentPromoFacts();
    void WireButtons();
    void ShowPromo(PromoBonusType kind);
    void StartMenuTutorial();
    // Pushes id and closes this menu when it opened.
    void GoTo(const std::string& id, const Corvane::UI::UIParams& params = {});
    void OpenShop(int tab);

    std::vector<engine::Subscription> clicks_;
    std::vector<engine::Subscription> refresh_;
    bool tutorialAsked_ = false;  // per opening: a tutorial that cannot start is not asked every frame
};
