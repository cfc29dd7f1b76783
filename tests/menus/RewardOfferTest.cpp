// Reward popups, the main menu's advert offers and the currency top-ups in the real game's menus.

#include "menus/RewardFlowFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/AdsDiamondPopup.h"
#include "menus/AdsGiftPopup.h"
#include "menus/DailyTaskManager.h"
#include "menus/DailyTaskPopup.h"
#include "menus/FreeMoneyNotification.h"
#include "menus/IAPStoreAdsItem.h"
#include "menus/IAPStoreFreeItem.h"
#include "menus/MainMenu.h"
#include "menus/MiniIAPPopup.h"
#include "menus/RewardPopup.h"
#include "menus/TopBar.h"

#include <functional>
#include <string>

namespace {

using Corvane::DateTime;
using Corvane::UI::CanvasManager;
using testsupport::RewardFlowFixture;

TEST(RewardPopupPictureTest, TheBigPictureGrowsWithTheAmount) {
    struct Case {
        RewardType type;
        int amount, tier;
    };
    // The cases sit on both sides of the tier borders, and a border amount belongs to the lower
    // tier: 20 gold is tier 0 and 21 is tier 1, 30 diamonds is tier 1 and 31 is tier 2, 190 is
    // still tier 2 and 191 is tier 3. The same amount can fall in different tiers for different
    // currencies, and a negative amount falls back to tier 0.
    const Case cases[] = {{RewardType::GOLD, 20, 0},    {RewardType::GOLD, 21, 1},    {RewardType::GOLD, 251, 3},
                          {RewardType::DIAMOND, 30, 1}, {RewardType::DIAMOND, 31, 2}, {RewardType::DIAMOND, 190, 2},
                          {RewardType::DIAMOND, 191, 3}, {RewardType::TOKEN, 80, 1},  {RewardType::GOLD, -5, 0}};
    for (const Case& c : cases) EXPECT_EQ(RewardPopup::PictureTier(c.type, c.amount), c.tier) << static_cast<int>(c.type) << " " << c.amount;
}

class RewardOfferTest : public RewardFlowFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // started game with the main menu open.
    void SetUp() override { ASSERT_TRUE(driver.Start()); }
};

TEST_F(RewardOfferTest, AClosedRewardPopupRunsItsCallbackOnceAndACustomRewardClosesOnTheNextFrame) {
    int calls = 0;
    std::function<void()> callback = [&calls] { ++calls; };
    auto* popup = Push<RewardPopup>(GlobalInfo::UIPopupReward);
    ASSERT_NE(popup, nullptr);  // no parameters: logged, nothing shown, no callback
    popup->Pop();
    popup = dynamic_cast<RewardPopup*>(CanvasManager::I()->Push(GlobalInfo::UIPopupReward, {RewardType::DIAMOND, 31, callback}));
    // 31 diamonds is the first amount of tier 2, so the popup must pick the sprite at that index,
    // in line with PictureTier.
    EXPECT_EQ(popup->DiamondBigIcon->sprite.texture, popup->DiamondSprites[2]);
    // The amount texts are kept per currency: index 1 is the diamond text, and the gold text is at
    // index 0, where the flow test below reads it.
    EXPECT_EQ(popup->RewardAmount[1]->text, "31");
    driver.Tick();
    EXPECT_TRUE(driver.Screenshot("kiclash-reward.png"));
    driver.Tick(10);
    driver.Back();
    // The second press comes when the popup is already closing or closed, and must not run the
    // callback again.
    driver.Back();
    EXPECT_EQ(calls, 1);

    driver.Tick(10);
    // A custom reward has nothing to show, so the popup closes by itself. It does so after the
    // push has returned: right after the push it is open and the count is still 1, two frames
    // later it is closed and the count is 2.
    CanvasManager::I()->Push(GlobalInfo::UIPopupReward, {RewardType::CUSTOM, 1, callback});
    EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupReward)) << "still open while its push runs";
    EXPECT_EQ(calls, 1);
    driver.Tick(2);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupReward));
    EXPECT_EQ(calls, 2);
    driver.ClearErrors();  // "Not support reward"
}

TEST_F(RewardOfferTest, TheAdvertGiftsAreCollectedInOrderOnceEach) {
    VideoReady(true);
    auto* popup = Push<AdsGiftPopup>(GlobalInfo::UIPopupAdsGift);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardConfig.size(), 3u);
    // Gives one word per gift. A gift shows either its advert label or its status label, so the
    // active one is read. Each word is followed by a space, which is why the expected strings end
    // in one.
    auto status = [popup] {
        std::string line;
        for (const auto& gift : popup->gifts_)
            line += (gift.AdsText->gameObject()->activeSelf() ? gift.AdsText->text : gift.StatusText->text) + " ";
        return line;
    };
    EXPECT_EQ(status(), "CLAIM LOCK LOCK ");
    for (int i = 0; i < 3; ++i) {
        // ClaimGift takes no index; the gift that is next in line is the one claimed. It asks for
        // the video, and the gift is paid through the events that PlayVideo raises, so the two
        // calls must stay in this order.
        popup->ClaimGift();
        PlayVideo(true);
        driver.Tap("Popup/RewardPopup/CloseButton");
        if (i == 0) {
            EXPECT_EQ(status(), "CLAIMED CLAIM LOCK ");
            EXPECT_FALSE(popup->gifts_[0].UseButton->interactable_);
            EXPECT_TRUE(driver.Screenshot("kiclash-ads-gift.png"));
        }
    }
    EXPECT_EQ(status(), "CLAIMED CLAIMED CLAIMED ");
    // Read after the third gift has been paid, so any change from here on could only come from the
    // fourth video.
    int gold = GameData::I().GetSoftCurrency(), diamonds = GameData::I().GetHardCurrency();
    popup->ClaimGift();  // a fourth video grants nothing
    PlayVideo(true);
    EXPECT_EQ(GameData::I().GetAdsGiftClaimed(), 3);
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold);
    EXPECT_EQ(GameData::I().GetHardCurrency(), diamonds);
}

TEST_F(RewardOfferTest, TheDiamondVideoGrantsFifteenAndEndsItsPromoForTheRun) {
    VideoReady(true);
    auto* popup = Push<AdsDiamondPopup>(GlobalInfo::UIPopupAdsDiamond);
    ASSERT_NE(popup, nullptr);
    // The label shows the base of 5 and the bonus of 10 separately, while the grant and the reward
    // popup below show the sum, 15.
    EXPECT_EQ(popup->RewardAmount->text, "x5");
    EXPECT_EQ(popup->FirstTimeBonus_Amount->text, "First Time Bonus +10");
    driver.Tick();
    EXPECT_TRUE(driver.Screenshot("kiclash-ads-diamond.png"));
    int diamonds = GameData::I().GetHardCurrency();
    ASSERT_TRUE(driver.Tap("Popup/AdsDiamondPopup/ButtonYes"));
    PlayVideo(true);
    EXPECT_EQ(GameData::I().GetHardCurrency() - diamonds, 15);
    auto* reward = Open<RewardPopup>(GlobalInfo::UIPopupReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardAmount[1]->text, "15");
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupAdsDiamond));
    // The status array is static and indexed by the bonus type, so the promo stays off for as long
    // as the program runs.
    EXPECT_FALSE(MainMenu::sCurrentBonusStatus[static_cast<std::size_t>(MainMenu::PromoBonusType::AdsDiamond)]);
}

TEST_F(RewardOfferTest, AFreeItemCountsDownOnTheDeviceClockAndClaimsOnlyWhenReady) {
    DateTime noon = *DateTime::FromParts(2026, 6, 10, 12);
    DateTime now = noon;
    // The clock reads the local variable by reference, so assigning to it moves the game's time
    // without running any frames.
    Corvane::Utility::SetClockForTests([&now] { return now; });
    auto* popup = Push<MiniIAPPopup>(GlobalInfo::UIPopupGoldIAP);
    ASSERT_NE(popup, nullptr);
    driver.Tick();
    auto* item = popup->gameObject()->GetComponentsInChildren<IAPStoreFreeItem>().front();
    EXPECT_EQ(item->RewardAmount->text, "x20");
    int gold = GameData::I().GetSoftCurrency();
    item->OnClaim();
    item->OnClaim();  // cooling down: nothing
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 20);
    // Ten hours are the 36000 seconds used below. The label is already right without a frame in
    // between, so the claim itself refreshes it.
    EXPECT_EQ(item->ButtonText->text, "10:00:00");
    EXPECT_FALSE(item->PackButton->interactable_);
    // One second before the end the item still counts down, and at exactly 36000 seconds it is
    // ready, so the end of the wait counts as over. The frame after each change lets the item
    // refresh its label.
    now = noon.AddSeconds(36000 - 1);
    driver.Tick();
    EXPECT_EQ(item->ButtonText->text, "00:00:01");
    now = noon.AddSeconds(36000);
    driver.Tick();
    EXPECT_EQ(item->ButtonText->text, "CLAIM");
    EXPECT_TRUE(item->PackButton->interactable_);
}

TEST_F(RewardOfferTest, TheShopBadgeLightsWhileFreeGoldOrDiamondsWait) {
    auto* menu = Open<MainMenu>(GlobalInfo::UIMenuMain);
    auto* badge = menu->gameObject()->GetComponentsInChildren<FreeMoneyNotification>().front();
    auto* image = badge->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(image->enabled()) << "a returning player's timers have run out";
    // Both timers are started, because either gift waiting on its own would keep the badge lit.
    GameData::I().UseFreeGold(IAPStoreFreeItem::FreeGoldCooldownTime);
    GameData::I().UseFreeDiamond(IAPStoreFreeItem::FreeDiamondCooldownTime);
    // The badge looks at the timers at intervals, so the wait is half a second longer than one
    // interval to have a check fall within it.
    driver.TickSeconds(FreeMoneyNotification::kCheckSeconds + 0.5f);
    EXPECT_FALSE(image->enabled());
}

TEST_F(RewardOfferTest, AdvertItemsShowTheirBaseAndBonusAndPayThreeTimesTheBase) {
    struct Case {
        const char* popup;
        RewardType type;
        int base, bonus, granted;
    };
    // The payout is base plus bonus, with the bonus twice the base: 5 + 10 = 15 diamonds and 30 +
    // 60 = 90 gold.
    const Case cases[] = {{GlobalInfo::UIPopupDiamondIAP, RewardType::DIAMOND, 5, 10, 15}, {GlobalInfo::UIPopupGoldIAP, RewardType::GOLD, 30, 60, 90}};
    VideoReady(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        auto* popup = Push<MiniIAPPopup>(c.popup);
        ASSERT_NE(popup, nullptr);
        driver.Tick();
        ASSERT_FALSE(popup->mAdsItems.empty());
        IAPStoreAdsItem& item = *popup->mAdsItems.front();
        EXPECT_EQ(item.ParentLocation(), c.popup);
        EXPECT_EQ(item.RewardAmount->text, AmountLabel(c.base));
        EXPECT_EQ(item.FirstTimeBonus_Amount->text, "+" + std::to_string(c.bonus));
        // Only the currency that the item pays is compared, before and after the video.
        int before = c.type == RewardType::GOLD ? GameData::I().GetSoftCurrency() : GameData::I().GetHardCurrency();
        // Buying here only asks for the video; the balance changes once PlayVideo has reported it
        // as rewarded.
        item.BuyPack();
        PlayVideo(true);
        int after = c.type == RewardType::GOLD ? GameData::I().GetSoftCurrency() : GameData::I().GetHardCurrency();
        EXPECT_EQ(after - before, c.granted);
        EXPECT_TRUE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupReward));
        // The reward popup lies on top and is closed first, then the shop popup, so the next case
        // starts from the main menu.
        driver.Tap("Popup/RewardPopup/CloseButton");
        popup->Pop();
    }
}

// A returning player's day: the calendar from the promo, free gold from the bar's top-up, a mission, a restart.
TEST(RewardFlowTest, CalendarFreeGoldAndAMissionThroughTheMenusAreKeptOverARestart) {
    testsupport::MenuDriver driver;
    // The time is fixed before the start, so the game comes up with a known moment for its daily
    // gift.
    driver.UseNetworkTime(1781092800);
    ASSERT_TRUE(driver.Start());
    auto* menu = dynamic_cast<MainMenu*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuMain));
    ASSERT_EQ(menu->PromoBonusText->text, "Daily Gift");
    ASSERT_TRUE(driver.Tap("MainMenu/PromoBonusButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupDailyGift));
    // The starting point for the sums below: the calendar adds 100, the free item 20, which makes
    // 120 on the bar, and the mission 160, which makes 280 after the restart.
    int gold = GameData::I().GetSoftCurrency();
    ASSERT_TRUE(driver.Tap("Popup/DailyGiftPopup/ButtonClaim"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward));
    ASSERT_TRUE(driver.Tap("Popup/RewardPopup/CloseButton"));
    EXPECT_EQ(GameData::I().GetSoftCurrency() - gold, 100);
    EXPECT_EQ(menu->PromoBonusText->text, "Free Coin");

    // The bar's top-up stands for the shop's gold tab until the shop is built.
    ASSERT_TRUE(driver.Tap("MainMenu/BuySoftCurrencyButton"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupGoldIAP));
    EXPECT_TRUE(driver.Screenshot("kiclash-gold-topup.png"));
    ASSERT_TRUE(driver.Tap("Popup/GoldIAPPopup/PackButton"));  // the free item's
    auto* bar = menu->gameObject()->GetComponentsInChildren<TopBar>().front();
    EXPECT_EQ(bar->SoftCurrencyText->text, std::to_string(gold + 120));
    ASSERT_TRUE(driver.Tap("Popup/GoldIAPPopup/BackButton"));

    // Mission 4 is the fourth row of the popup, so its item below has index 3.
    DailyTaskManager::I()->UpdateMissionProgress(4, 1);
    ASSERT_TRUE(driver.Tap("MainMenu/DailyTask"));
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupDailyTask));
    auto* popup = dynamic_cast<DailyTaskPopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupDailyTask));
    popup->mItemList[3]->ClaimButton->onClick_.Invoke();  // no video loaded: claimed at once
    ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupReward));
    EXPECT_EQ(dynamic_cast<RewardPopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupReward))->RewardAmount[0]->text, "160");
    driver.TickSeconds(8);  // the autosave comes round

    // What follows is read by a newly started game, so it holds only if the balance, the claimed
    // mission, the gift count and the gold timer were all saved.
    ASSERT_TRUE(driver.Restart());
    EXPECT_EQ(GameData::I().GetSoftCurrency(), gold + 280);
    EXPECT_TRUE(DailyTaskManager::I()->IsMissionClaimed(4));
    EXPECT_EQ(DailyTaskManager::I()->GetDailyRewardClaimedTime(), 1);
    EXPECT_FALSE(DailyTaskManager::I()->HasDailyReward()) << "one gift a day";
    EXPECT_GT(GameData::I().NextFreeGoldTime(), Corvane::Utility::GetCurrentTime()) << "the free gold timer is kept";
}

}  // namespace
