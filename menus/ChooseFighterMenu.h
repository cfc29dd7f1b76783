#pragma once
// The fighter selection screen before a match: the whole roster in a grid (owned fighters first), the focused
// fighter's portrait, name and stat bars, the player's two team slots, the way to unlock a locked fighter, a free
// try of one for a match after a rewarded video, and the boosters of the coming match. The versus screen
// spends the free try.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/CurrencyType.h"
#include "game/GameEnums.h"
#include "menus/TeamPick.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class FighterChooseAvatar;

class ChooseFighterMenu : public Corvane::UI::BaseUIMenu {
public:
    static constexpr float kBigAvatarScale = 1.8f;
    static constexpr float kTrialCheckSeconds = 1;

    // A rewarded video for a free try was watched and not yet spent.
    static inline bool FreeTryAdsActivated = false;
    // A locked fighter already sits in the player's pair.
    static inline bool HasSelectFreeTry = false;

    ChooseFighterMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    std::vector<engine::Ref<FighterChooseAvatar>> Fighter;
    engine::Ref<engine::GameObject> EventBG, P1, HideCharacterFilter;
    engine::Ref<engine::GameObject> buyGroup_, boosterPanel_;
    engine::Ref<engine::ui::Button> FightButton, FreeTry_FightButton, BackButton;
    // Over the portrait of a locked fighter: the unlock popup.
    engine::Ref<engine::ui::Button> showUnlockButton_;
    engine::Ref<engine::ui::Text> FightButtonText, TrialCooldownText;
    std::array<engine::Ref<engine::ui::Button>, kCurrencyTypeCount> BuyButton;
    std::array<engine::Ref<engine::ui::Text>, kCurrencyTypeCount> PriceText;
    // One per team (slot / 2); this screen uses entry 0. The name labels' parent is the name group.
    std::vector<engine::Ref<engine::ui::Image>> BigAvatar;
    std::vector<engine::Ref<engine::ui::Text>> NameText;
    std::array<engine::Ref<engine::ui::Image>, TeamPick::kSlots> BGSelectedCharacterSmallAvatar, SelectedCharacterSmallAvatar;
    engine::Ref<engine::ui::Text> StateHpText, StateDmgText, StateKiText;
    engine::Ref<engine::ui::Image> StatHpBar, StatDmgBar, StatKiBar;
    engine::Color BorderNormalColor{0.8f, 0.82f, 0.88f, 1}, BorderSelectedColor{1, 0.8f, 0.2f, 1}, BorderLockedColor{0.25f, 0.26f, 0.3f, 1};
    engine::Color emptySlotColor_{0.3f, 0.31f, 0.36f, 1};
    // By BoosterType; entry 2t is booster t's video button, 2t + 1 its use button.
    std::array<engine::Ref<engine::ui::Text>, 3> BoosterRemainText;
    std::array<engine::Ref<engine::ui::Text>, 6> BoosterButtonText;
    std::array<engine::Ref<engine::ui::Button>, 6> BoosterUseButton;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void GoFight();
    void FocusId(int id);
    void SelectCharacter();
    bool UnSelect();
    void Refresh();
    void SortUI();
    void UpdateSelectButton();
    void UpdateBuyButton();
    void UpdateUIBooster(bool = false);
    void OnAdsUpdated(bool = false);
    void TurnOnOffEvent();

    void OnAvatarClicked(int fighterID);
    void OnFightButtonClicked();
    void OnFreeTryClicked();
    void OnBuyButtonClicked();
    void UseBooster(BoosterType type);
    void ShowAdsFreeTry();
    void ShowAdsBuyButton();
    void ShowUnlockPopup();

    const TeamPick& Pick() const { return pick_; }
    // The slot walk's fighters in display order (owned first), for tests and the grid.
    static std::vector<int> DisplayOrder(const std::vector<int>& ids, const std::function<int(int)>& sortKey, const std::function<bool(int)>& isOwned);

private:
    void Build();
    void OnBack();
    FighterChooseAvatar* TileOf(int id) const;
    bool FreeTriesAllowed() const;
    void ShowSlot(int slot);
    void UpdateTrialCountdown();

    TeamPick pick_;
    bool built_ = false;
    bool countdownRunning_ = false;
    float countdownWait_ = 0;
    std::vector<engine::Subscription> clicks_, unlockEvents_;
};
