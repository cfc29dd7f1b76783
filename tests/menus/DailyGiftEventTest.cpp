// The winter event's seven-day calendar in the real game's menus.

#include "menus/RewardFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TimeServer.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDailyReward.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/DailyGiftEventPopup.h"
#include "menus/LimitedEventManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

using testsupport::RewardFlowFixture;

// This is 86370 seconds into its UTC day, 30 short of the full 86400, so a test can cross into the
// next day with little ticking.
constexpr std::int64_t kJune10LastMinute = 1781135970;  // 23:59:30 UTC

LimitedEventManager& Event() { return LimitedEventManager::I(); }

class DailyGiftEventTest : public RewardFlowFixture {
protected:
    // The order matters: the network time is set before the game starts, so that start-up finds
    // it, and the event is switched on before the tick after which its day must be known. A
    // negative CurrentDay means the day is not known yet.
    void SetUp() override {
        driver.UseNetworkTime(kJune10LastMinute);
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(Corvane::TimeServer::I()->IsServerTime());
        Event().SetActiveForTests(true);
        driver.Tick();
        ASSERT_GE(Event().Data().CurrentDay, 0) << "the day is known from network time";
    }
    // The event manager is a singleton that outlives the test, so the forced state is taken back.
    void TearDown() override { Event().SetActiveForTests(false); }
    // The calendar as a player who took `claimed` gifts on earlier days.
    static void TakenEarlier(int claimed) {
        // CurrentDay is copied from the live data so that loading this changes the claims and not
        // the day. With 6 claimed, gifts one to six read as taken and the seventh is today's.
        nlohmann::json saved{{"EventStarted", true}, {"CurrentDay", Event().Data().CurrentDay}, {"DailyRewardClaimedTime", claimed}};
        Event().SetData(saved.dump());
    }
    static float CentreX(engine::GameObject* element) { return engine::ui::RectTransform::Ensure(element)->WorldRect().center().x; }
    static bool IsOpen() { return Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupDailyGiftEvent); }
    void CloseRewards() {
        // At most four taps, so a popup that refuses to close cannot hang the test.
        for (int i = 0; i < 4 && Corvane::UI::CanvasManager::I()->IsOpen(GlobalInfo::UIPopupRewardEvent); ++i)
            driver.Tap("Popup/RewardEventPopup/CloseButton");
    }
};

TEST_F(DailyGiftEventTest, TheFighterDayShowsItsAlternativeOnceOwnedAndTheBackKeyClosesWithoutClaiming) {
    const ConfigDailyReward& calendar = *GlobalInfo::I()->GetConfigDailyReward();
    // The test works on index 6 throughout, so a changed calendar should stop it here and not fail
    // in a confusing way further down.
    ASSERT_EQ(calendar.EventReward.size(), 7u);
    ASSERT_EQ(calendar.EventReward[6].Type, RewardEventType::CHARACTER);
    ASSERT_EQ(calendar.EventAlternativeReward[6].Type, RewardEventType::TOKEN);
    // For a CHARACTER reward the amount holds the fighter's id, not a quantity.
    int fighter = calendar.EventReward[6].Amount;
    struct Case {
        const char* what;
        bool owned;
        std::size_t shownKind;
        bool video;
    };
    // The fighter is unlocked in the second case and never locked again, so the case where it is
    // not owned has to come first. Kind 1 is the fighter's picture and kind 0 the tokens.
    const Case cases[] = {
        {"the fighter, no doubled offer", false, 1, false},
        {"the owned fighter's alternative tokens, which a video doubles", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver.TickSeconds(1);  // the back key does not repeat within a moment
        if (c.owned) GameData::I().UnlockFighter(fighter, FighterUnlockReason::FREE, "test");
        TakenEarlier(6);
        auto* popup = Push<DailyGiftEventPopup>(GlobalInfo::UIPopupDailyGiftEvent);
        ASSERT_NE(popup, nullptr);
        driver.Tick();
        ASSERT_EQ(popup->DailyGiftEvent.size(), 7u);
        DailyGiftEventItem& last = *popup->DailyGiftEvent[6];
        for (std::size_t kind = 0; kind < last.RewardType.size(); ++kind)
            if (last.RewardType[kind]) {
                // Kinds without an element are skipped above. Of those present, exactly the
                // expected one may be active.
                EXPECT_EQ(last.RewardType[kind]->activeSelf(), kind == c.shownKind) << kind;
            }
        if (c.owned) {
            EXPECT_EQ(last.RewardAmount[0]->text, AmountLabel(calendar.EventAlternativeReward[6].Amount));
        }
        EXPECT_EQ(popup->ButtonClaimAds->gameObject()->activeSelf(), c.video);
        EXPECT_EQ(popup->DailyGiftEvent[0]->ClaimText->text, "CLAIMED");
        EXPECT_EQ(last.ClaimText->text, "DAY 7");
        EXPECT_TRUE(popup->ButtonClaim->interactable_);
        // The shown buttons stay one row centred on the screen, with or without the doubled offer.
        float leftmost = CentreX(popup->ButtonBack->gameObject());
        // The doubled offer is the rightmost button when shown, otherwise the plain claim button
        // is. The middle between it and the back button must stay at 640, so the row has to move
        // when the offer is hidden.
        float rightmost = CentreX((c.video ? popup->ButtonClaimAds : popup->ButtonClaim)->gameObject());
        EXPECT_NEAR((leftmost + rightmost) / 2, 640, 1);
        if (!c.owned) {
            EXPECT_TRUE(driver.Screenshot("kiclash-daily-gift-event.png"));
        }
        // Read before the back key, so that any tokens handed out by closing the popup would show
        // as a difference.
        int tokens = Event().GetEventCurrency();
        driver.Back();
        driver.Tick();
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Event().GetEventCurrency(), tokens);
        EXPECT_EQ(Event().GetDailyRewardClaimedTime(), 6) << "the back key claims nothing";
        EXPECT_TRUE(Event().HasDailyReward());
    }
}

TEST_F(DailyGiftEventTest, OneGiftIsClaimedPerNetworkDay) {
    const ConfigDailyReward& calendar = *GlobalInfo::I()->GetConfigDailyReward();
    TakenEarlier(0);
    // The baseline for the whole test: later checks compare the sum of all gifts so far with it,
    // not each gift alone.
    int tokens = Event().GetEventCurrency();
    ASSERT_NE(Push<DailyGiftEventPopup>(GlobalInfo::UIPopupDailyGiftEvent), nullptr);
    driver.Tick();
    ASSERT_TRUE(driver.Tap("Popup/DailyGiftEventPopup/ButtonClaim"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Event().GetEventCurrency() - tokens, calendar.EventReward[0].Amount);
    // The claim opens the rewards popup, which has to be out of the way before the calendar is
    // opened and tapped again.
    CloseRewards();

    auto* popup = Push<DailyGiftEventPopup>(GlobalInfo::UIPopupDailyGiftEvent);
    driver.Tick();
    EXPECT_FALSE(popup->ButtonClaim->interactable_) << "today's gift is taken";
    // Goes straight to the manager, past the disabled button. The total must still equal the first
    // gift alone, so the manager itself refuses a second claim on the same day.
    Event().ClaimDailyReward(2);  // a video ending late
    EXPECT_EQ(Event().GetEventCurrency() - tokens, calendar.EventReward[0].Amount);
    driver.Back();

    // At worst that is 30 + 60 = 90 seconds, so 95 leaves five to spare.
    driver.TickSeconds(95);  // 30 s to midnight and the minute between two looks
    ASSERT_TRUE(Event().HasDailyReward()) << "a new network day";
    popup = Push<DailyGiftEventPopup>(GlobalInfo::UIPopupDailyGiftEvent);
    driver.Tick();
    EXPECT_EQ(popup->DailyGiftEvent[0]->ClaimText->text, "CLAIMED");
    EXPECT_EQ(popup->DailyGiftEvent[1]->ClaimText->text, "DAY 2");
    EXPECT_TRUE(popup->ButtonClaim->interactable_);
    ASSERT_TRUE(driver.Tap("Popup/DailyGiftEventPopup/ButtonClaim"));
    // Both gifts counted once each: the refused late claim must not have slipped in with the new
    // day.
    EXPECT_EQ(Event().GetEventCurrency() - tokens, calendar.EventReward[0].Amount + calendar.EventReward[1].Amount);
    EXPECT_EQ(Event().GetDailyRewardClaimedTime(), 2);
    CloseRewards();
}

}  // namespace
