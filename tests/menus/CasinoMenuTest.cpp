// The prize wheel: the draw, the slots that can no longer be won, the doubled prizes and a spin that the
// screen closing or hiding cannot lose or repeat.

#include "menus/RewardFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/CasinoMenu.h"
#include "menus/CasinoRewardItem.h"
#include "menus/DailyTaskManager.h"
#include "menus/LimitedEventManager.h"
#include "menus/LimitedEventNotification.h"
#include "menus/MainMenu.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

#include <cmath>
#include <numeric>

namespace {

using Corvane::DateTime;
using Corvane::UI::CanvasManager;
using testsupport::RewardFlowFixture;
using Table = CasinoMenu::Table;

// Starts from the int 0, so the chances are added up as whole numbers and can be compared exactly.
int ChanceSum(const Table& table) {
    return std::accumulate(table.begin(), table.end(), 0, [](int sum, const auto& slot) { return sum + slot.chance; });
}

TEST(CasinoTableTest, EveryWheelSharesOutAllItsChancesAndTheDrawWalksTheSlotsInOrder) {
    for (const Table& table : {CasinoMenu::CharacterTable(), CasinoMenu::CurrencyTable(), CasinoEventMenu::EventTable(),
                               CasinoEventMenu::EventCurrencyTable()})
        EXPECT_EQ(ChanceSum(table), CasinoMenu::TotalChance);
    // Each slot takes the next stretch of numbers, as wide as its chance: slot 0 covers 0 to 4999
    // and slot 1 covers 5000 to 24999. Slot 2 has no width in this table, so 25000 falls to slot
    // 3.
    const std::pair<int, std::size_t> draws[] = {{0, 0}, {4999, 0}, {5000, 1}, {24999, 1}, {25000, 3}, {99999, 7}};
    for (auto [r, slot] : draws) EXPECT_EQ(CasinoMenu::DrawSlot(CasinoMenu::CharacterTable(), r), slot) << r;
    // A copy, so clearing its chances leaves the wheel's own table alone.
    Table empty = CasinoMenu::CharacterTable();
    for (auto& slot : empty) slot.chance = 0;
    EXPECT_EQ(CasinoMenu::DrawSlot(empty, 0), 7u);  // the chances ran out: the last slot
}

TEST(CasinoTableTest, TheWheelStopsWithTheDrawnSlotUnderThePointer) {
    for (std::size_t slot = 0; slot < CasinoMenu::kSlotCount; ++slot) {
        // A slot spans 45 degrees and its middle lies 22.5 further on, less the 5 passed in: slot
        // 2 gives 90 + 22.5 - 5 = 107.5. The 13 adds nothing once whole turns are removed. Adding
        // 14 turns first keeps the value positive, because fmod would otherwise return a negative
        // remainder.
        float angle = CasinoMenu::TargetAngle(slot, 5.0f, 13);
        EXPECT_NEAR(std::fmod(angle + 360.0f * 14, 360.0f), static_cast<float>(slot) * 45 + 22.5f - 5.0f, 1e-3f) << slot;
    }
}

class CasinoTest : public RewardFlowFixture {
protected:
    // The tables are static and change during play, so they are restored before the game starts.
    // Videos are off by default so that no doubling offer comes between a spin and its payment;
    // tests that want the offer switch them on.
    void SetUp() override {
        CasinoMenu::ResetTablesForTests();
        ASSERT_TRUE(driver.Start());
        VideoReady(false);
    }
    // Keeps chances rigged by LandOn from reaching the tests that follow.
    void TearDown() override { CasinoMenu::ResetTablesForTests(); }

    // A wheel that always lands on `slot` of the fighter table.
    static void LandOn(std::size_t slot) {
        // With the whole total on one slot every draw ends there. Only the chances change, so the
        // prize in the slot stays as the game set it.
        for (std::size_t k = 0; k < CasinoMenu::kSlotCount; ++k) CasinoMenu::sCharacterCasino[k].chance = k == slot ? CasinoMenu::TotalChance : 0;
    }
    CasinoMenu* OpenCasino(const char* id = GlobalInfo::UIMenuCasino) {
        auto* casino = Push<CasinoMenu>(id);
        driver.Tick(2);
        return casino;
    }
    // The spin, the pause after it and the reward popup closed.
    void FinishSpin() {
        // Waits half a second beyond the spin itself to cover the pause before the prize. The
        // popup is closed only if it is open, so the helper also serves a spin whose popup has
        // already been dealt with.
        driver.TickSeconds(CasinoMenu::kSpinSeconds + 0.5f);
        if (auto* popup = Open<Corvane::UI::BaseUIMenu>(GlobalInfo::UIPopupReward)) popup->Pop();
        driver.Tick(2);
    }
};

TEST_F(CasinoTest, SlotsThatCanNoLongerBeWonTakeTheCurrencyPrizeAndKeepTheirChance) {
    struct Case {
        bool owned, adsRemoved;
        const char* id;
        bool currencyTable;
    };
    // In order: the tables are shared for the run, so each case builds on the one before.
    const Case cases[] = {{false, false, GlobalInfo::UIMenuCasino, false},
                          {true, false, GlobalInfo::UIMenuCasino, false},
                          {true, true, GlobalInfo::UIMenuCasinoEvent, false},
                          {true, true, GlobalInfo::UIMenuCasino, true}};
    for (const Case& c : cases) {
        // The prizes are taken away before the wheel opens, since the slots are expected to be
        // replaced by the time it is shown.
        if (c.owned)
            for (int fighter : {14, 26, 39}) GameData::I().UnlockFighter(fighter, FighterUnlockReason::CHEAT, "test");
        if (c.adsRemoved) Corvane::Ads::AdsManager::I()->PurchaseRemoveAds();
        CasinoMenu* casino = OpenCasino(c.id);
        ASSERT_NE(casino, nullptr) << c.id;
        const Table& shown = *casino->mCurrentRewards;
        bool event = std::string(c.id) == GlobalInfo::UIMenuCasinoEvent;
        // Compares addresses, not contents: the question is which shared table the wheel points
        // at. The switch to the currency table is expected only for the normal wheel once the
        // fighters are owned and the adverts removed.
        EXPECT_EQ(&shown == &(event ? CasinoEventMenu::sCurrencyCasino : CasinoMenu::sCurrencyCasino), c.currencyTable) << c.id;
        if (!event) {
            EXPECT_EQ(shown[4].type, c.owned ? RewardType::GOLD : RewardType::CHARACTER);
            EXPECT_EQ(shown[6].type, c.owned ? RewardType::DIAMOND : RewardType::CHARACTER);
            EXPECT_EQ(shown[4].originAmount, c.owned ? 100 : 26);
            EXPECT_EQ(shown[6].originAmount, c.owned ? 100 : 14);
            // A replaced slot keeps its 1000, so the chances still add up to the total. The 800
            // belongs to the separate currency table.
            EXPECT_EQ(shown[4].chance, c.currencyTable ? 800 : 1000);
            EXPECT_EQ(shown[6].chance, c.currencyTable ? 800 : 1000);
            // The label shows the doubled amount, 100 as "x200". While the slot still holds a
            // fighter this text reads "x0".
            EXPECT_EQ(casino->RewardItem[6]->RewardAmount[1]->text, c.owned ? "x200" : "x0");
        } else {
            // The token slots stay, so the event wheel keeps its first table; its fighters became currency.
            EXPECT_EQ(&shown, &CasinoEventMenu::sCurrentCasinoEvent);
            EXPECT_TRUE(driver.Screenshot("kiclash-casino-event.png"));
            EXPECT_EQ(shown[2].type, RewardType::DIAMOND);
            EXPECT_EQ(shown[3].type, RewardType::TOKEN);
        }
        casino->Pop();
        driver.Tick(2);
    }
}

TEST_F(CasinoTest, AGoldPrizeShowsAndPaysTheDoubledAmountAndTwiceThatAfterAVideo) {
    LandOn(1);
    CasinoMenu* casino = OpenCasino();
    ASSERT_NE(casino, nullptr);
    // The wheel already announces the doubled amount, and the payment below has to match it.
    EXPECT_EQ(casino->RewardItem[1]->RewardAmount[0]->text, "x40");
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("CasinoMenu/FreeButton"));
    FinishSpin();
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 40);
    EXPECT_EQ(DailyTaskManager::I()->GetMissionProgress(4), 1);

    VideoReady(true);
    // Read again so that the 40 from the first spin is not counted in the second difference.
    gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(casino->RequestSpin(CasinoMenu::SpinType::VideoSpin));
    // FinishSpin is not used yet: once the wheel stops, the offer to double is waiting for an
    // answer, and the prize is paid only after the video. Watching it turns 40 into 80.
    driver.TickSeconds(CasinoMenu::kSpinSeconds + 0.5f);
    ASSERT_TRUE(driver.Tap("Popup/AdsMessagePopup/ButtonYes"));
    PlayVideo(true);
    FinishSpin();
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 80);
}

TEST_F(CasinoTest, FighterAndAdvertPrizesArePaidAtOnceWithoutADoublingOffer) {
    // A video is ready, so a doubling offer could appear; its absence below then comes from the
    // kind of prize.
    VideoReady(true);
    // Slot 4 holds fighter 26 and slot 2 the advert removal, as the checks after the loop show.
    for (std::size_t slot : {4u, 2u}) {
        LandOn(slot);
        CasinoMenu* casino = OpenCasino();
        ASSERT_NE(casino, nullptr);
        ASSERT_TRUE(casino->RequestSpin(CasinoMenu::SpinType::GoldSpin));
        driver.TickSeconds(CasinoMenu::kSpinSeconds + 0.5f);
        // Checked before FinishSpin, at the moment a gold prize would have its offer open.
        EXPECT_EQ(Open<Corvane::UI::BaseUIMenu>(GlobalInfo::UIPopupAdsMessage), nullptr) << slot;
        FinishSpin();
        casino->Pop();
        driver.Tick(2);
    }
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(26));
    EXPECT_TRUE(Corvane::Ads::AdsManager::I()->IsAdsRemoved());
}

TEST_F(CasinoTest, TheFreeSpinComesBackWhenItsCountdownPassesZeroWhileTheScreenIsOpen) {
    DateTime noon = *DateTime::FromParts(2026, 6, 10, 12);
    DateTime now = noon;
    Corvane::Utility::SetClockForTests([&now] { return now; });
    LandOn(5);
    CasinoMenu* casino = OpenCasino();
    ASSERT_NE(casino, nullptr);
    ASSERT_TRUE(driver.Tap("CasinoMenu/FreeButton"));
    // The free button and the paid one trade places, so only one of them is active at a time.
    EXPECT_FALSE(casino->FreeButton->gameObject()->activeSelf());
    EXPECT_TRUE(casino->SoftCurrencyButton->gameObject()->activeSelf());
    FinishSpin();
    // Still the full four hours although many frames have passed, because the countdown follows
    // the replaced clock and that has not moved.
    EXPECT_EQ(casino->FreeCountdown->text, "Free on 04:00:00");
    now = noon.AddSeconds(CasinoMenu::FreeCooldownTime - 1);
    driver.Tick();
    EXPECT_EQ(casino->FreeCountdown->text, "Free on 00:00:01");
    // Exactly at the end of the cooldown, not a second later, the free spin is back, and the open
    // screen notices it on its next frame.
    now = noon.AddSeconds(CasinoMenu::FreeCooldownTime);
    driver.Tick();
    EXPECT_TRUE(casino->FreeButton->gameObject()->activeSelf());
    EXPECT_FALSE(casino->SoftCurrencyButton->gameObject()->activeSelf());
    // An empty function drops the lambda, which refers to a local variable that ends with this
    // test.
    Corvane::Utility::SetClockForTests({});
}

TEST_F(CasinoTest, TheBackKeyAndFurtherSpinsWaitForTheWheelToStop) {
    LandOn(7);
    CasinoMenu* casino = OpenCasino();
    ASSERT_NE(casino, nullptr);
    int gold = GameData::I().GetSoftCurrency();
    // RequestSpin reports whether the spin was accepted. A second request during a spin is
    // refused, and the single payment of 20 below confirms that it left nothing behind.
    ASSERT_TRUE(casino->RequestSpin(CasinoMenu::SpinType::GoldSpin));
    EXPECT_FALSE(casino->RequestSpin(CasinoMenu::SpinType::VideoSpin));  // a late video answer
    driver.Back();
    driver.Tick(2);
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIMenuCasino));
    FinishSpin();
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 20);
    EXPECT_FALSE(casino->mIsSpinning);
    // With the wheel at rest the same key that was ignored before now leaves the screen.
    driver.Back();
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
}

TEST_F(CasinoTest, AScreenHiddenMidSpinIsPaidOnceAndCanSpinAgain) {
    LandOn(1);
    CasinoMenu* casino = OpenCasino();
    ASSERT_NE(casino, nullptr);
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(casino->RequestSpin(CasinoMenu::SpinType::GoldSpin));
    driver.Tick(30);
    // Hiding the object partway through must not strand the spin: the prize still has to arrive
    // and the spinning flag has to clear, or no further spin would be accepted.
    casino->gameObject()->SetActive(false);
    FinishSpin();
    // Extra time in which a second payment would show up, if there were one.
    driver.TickSeconds(10);
    // The gain equals the prize, so a GoldSpin requested directly takes no price from the balance
    // in this test.
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 40);
    casino->gameObject()->SetActive(true);
    EXPECT_FALSE(casino->mIsSpinning);
    EXPECT_TRUE(casino->RequestSpin(CasinoMenu::SpinType::GoldSpin));
    FinishSpin();
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 80);
}

TEST_F(CasinoTest, FromTheMainMenuAFreeSpinPaysItsPrizeAndBackReturns) {
    // The same main menu button leads to the event wheel while an event runs, so this test depends
    // on none being active.
    ASSERT_FALSE(LimitedEventManager::I().IsActivateNow());
    LandOn(1);
    ASSERT_TRUE(driver.Tap("MainMenu/CasinoButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuCasino));
    driver.Tick(2);
    EXPECT_TRUE(driver.Screenshot("kiclash-casino.png"));
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("CasinoMenu/FreeButton"));
    driver.TickSeconds(2);
    EXPECT_TRUE(driver.Screenshot("kiclash-casino-spinning.png"));
    // The reward popup appears by itself after the wheel stops, so the test waits for it with a
    // generous limit and takes its picture before closing it.
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward, 1200));
    EXPECT_TRUE(driver.Screenshot("kiclash-casino-prize.png"));
    Open<Corvane::UI::BaseUIMenu>(GlobalInfo::UIPopupReward)->Pop();
    driver.Tick(2);
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 40);
    ASSERT_TRUE(driver.Tap("CasinoMenu/BackButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuMain));
}

TEST_F(CasinoTest, WhileTheEventRunsTheMainMenuOpensTheEventWheelInItsWinterLook) {
    LimitedEventManager::I().SetActiveForTests(true);
    MainMenu::IsRunOneTime = true;
    driver.Tick(2);
    auto* menu = Open<MainMenu>(GlobalInfo::UIMenuMain);
    ASSERT_NE(menu, nullptr);
    auto* badge = menu->gameObject()->GetComponentInChildren<LimitedEventNotification>();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->mIcon->enabled());  // no milestone reached yet
    LimitedEventManager::I().AddEventCurrency(25);
    // The badge does not react in the same call; it is given two and a half seconds to pick up the
    // new token count.
    driver.TickSeconds(2.5f);
    EXPECT_TRUE(badge->mIcon->enabled());
    EXPECT_TRUE(driver.Screenshot("kiclash-main-menu-winter.png"));
    ASSERT_TRUE(driver.Tap("MainMenu/CasinoButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuCasinoEvent));
    auto* casino = Open<CasinoEventMenu>(GlobalInfo::UIMenuCasinoEvent);
    ASSERT_NE(casino, nullptr);
    // The wheel shows the event's own shared table, not a copy of it.
    EXPECT_EQ(casino->mCurrentRewards, &CasinoEventMenu::sCurrentCasinoEvent);
    EXPECT_EQ(casino->RewardItem[3]->RewardAmount[4]->text, "x30");  // tokens, not doubled
    // The manager is a singleton, so the event is switched off again for whatever runs next.
    LimitedEventManager::I().SetActiveForTests(false);
}

TEST_F(CasinoTest, TheNextFreeSpinAndTheEventTokensOutliveARestart) {
    LandOn(1);
    LimitedEventManager::I().AddEventCurrency(30);
    ASSERT_NE(OpenCasino(), nullptr);
    ASSERT_TRUE(driver.Tap("CasinoMenu/FreeButton"));
    FinishSpin();
    // Kept as a value, since the restart rebuilds the game and the time must then come from the
    // save.
    DateTime next = GameData::I().NextCasinoTime();
    ASSERT_TRUE(driver.Restart());
    EXPECT_LT(std::abs((GameData::I().NextCasinoTime() - next).TotalSeconds()), 1.0);  // saved to the second
    EXPECT_EQ(LimitedEventManager::I().GetEventCurrency(), 30);
    // Opened afresh after the restart. The free button stays hidden because the saved cooldown is
    // still running.
    CasinoMenu* casino = OpenCasino();
    ASSERT_NE(casino, nullptr);
    EXPECT_FALSE(casino->FreeButton->gameObject()->activeSelf());
}

}  // namespace
