#pragma once
// The prize wheel: eight slots, one free spin every 4 hours, a spin for 30 gold or after a video. The prize is
// drawn when the spin starts and paid by a routine on the game manager, so closing or hiding the screen while
// the wheel turns neither loses nor repeats it. "CasinoEventMenu" is the same screen on the event's tables,
// whose token slots pay event tokens.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/RewardData.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CasinoRewardItem;

class CasinoMenu : public Corvane::UI::BaseUIMenu {
public:
    // One wheel slot; `chance` in parts of TotalChance, 0: shown but never drawn.
    struct CasinoRewardConfig {
        RewardType type = RewardType::GOLD;
        int originAmount = 0;  // the fighter id for CHARACTER, 1 for the advert removal
        int chance = 0;

        CasinoRewardConfig(RewardType rewardType, int amount, int rewardChance) : type(rewardType), originAmount(amount), chance(rewardChance) {}
        // What the slot shows and pays, with the perk doubling of gold and diamonds.
        int amount() const { return RewardData{type, originAmount}.CurrentAmount(); }
        void ChangeReward(RewardType rewardType, int rewardAmount) {
            type = rewardType;
            originAmount = rewardAmount;
        }
    };
    static constexpr std::size_t kSlotCount = 8;
    using Table = std::array<CasinoRewardConfig, kSlotCount>;
    enum class SpinType { FreeSpin = 0, DiamondSpin = 1, VideoSpin = 2, GoldSpin = 3 };

    static constexpr int CasinoSpinCost = 30;
    static constexpr int TotalChance = 100000;
    static constexpr int FreeCooldownTime = 14400;
    static constexpr int RewardCharacterID = 14;
    static constexpr float kSpinSeconds = 5.5f;
    static constexpr float kRewardDelaySeconds = 0.2f;
    static constexpr float kSlotDegrees = 45;

    // Shared by every opening of the screen in a run: replaced slots stay replaced.
    static Table sCharacterCasino, sCurrencyCasino;
    // The tables as a fresh run builds them.
    static Table CharacterTable();
    static Table CurrencyTable();
    static void ResetTablesForTests();

    // The slot a whole number r in [0, TotalChance) lands on; the last slot when the chances run out first.
    static std::size_t DrawSlot(const Table& table, int r);
    // The wheel's z angle that puts slot `slot` under the pointer after `turns` whole turns, `offset` degrees off centre.
    static float TargetAngle(std::size_t slot, float offset, int turns);

    CasinoMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    std::array<engine::Ref<CasinoRewardItem>, kSlotCount> RewardItem;
    engine::Ref<engine::ui::Button> BackButton, FreeButton, SoftCurrencyButton, AdsButton;
    engine::Ref<engine::ui::Text> SoftCurrencyPrice, FreeCountdown;
    engine::Ref<engine::GameObject> RotateObject;

    Table* mCurrentRewards = nullptr;
    bool mIsSpinning = false;

    void Init(const Corvane::UI::UIParams& initParams) override;
    void Pop() override;
    void HandleSafeChoice() override;

    void UpdateReward();
    void UpdateButtons(bool ignored);
    // False while the wheel turns: a late video answer cannot start a second spin.
    bool RequestSpin(SpinType type);
    void OnFreeSpin();
    void OnGoldSpin();
    void ShowAds();
    void ChoseNormalReward(RewardType type, int amount);
    void ShowAdsDoubleReward(RewardType type, int amount);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Table& StartTable() { return sCharacterCasino; }
    virtual Table& ReplacementTable() { return sCurrencyCasino; }

private:
    std::vector<engine::Subscription> clicks_;
    engine::Subscription adsChanged_;
};

// The winter event's wheel: it starts on the event table and, its token slots never being replaced, keeps it.
class CasinoEventMenu : public CasinoMenu {
public:
    static Table sCurrentCasinoEvent, sCurrencyCasino;
    static Table EventTable();
    static Table EventCurrencyTable();

protected:
    Table& StartTable() override { return sCurrentCasinoEvent; }
    Table& ReplacementTable() override { return sCurrencyCasino; }
};
