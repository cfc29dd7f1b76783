// Every screen with a winter look shows it exactly while the event runs, each time it opens.

#include "menus/RewardFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UISnowEffect.h"
#include "game/GlobalInfo.h"
#include "menus/LimitedEventManager.h"
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::RewardFlowFixture;

struct Look {
    const char* screen;
    const char* element;
    bool shownInEvent;  // false: the normal look's element, hidden while the event runs
};

// The story map and the tournament bracket have their own tests.
const Look kLooks[] = {
    {GlobalInfo::UIMenuMain, "BGSnowEvent", true},
    {GlobalInfo::UIMenuMain, "UISnowEffect", true},
    {GlobalInfo::UIMenuMain, "TaskEvent", true},
    {GlobalInfo::UIMenuMain, "EventCurrency", true},
    {GlobalInfo::UIMenuGameMode, "EventBG", true},
    {GlobalInfo::UIMenuGameMode, "ModeRewardBackgroundEvent", true},
    {GlobalInfo::UIMenuGameMode, "ModeRewardBackground", false},
    {GlobalInfo::UIMenuGameMode, "EventCurrency", true},
    {GlobalInfo::UIMenuChooseFighter, "EventBG", true},
    {GlobalInfo::UIMenuShop, "EventBG", true},
    {GlobalInfo::UIPopupDailyTask, "EventPriceText", true},
};

class EventLookTest : public RewardFlowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Start()); }
    void TearDown() override { LimitedEventManager::I().SetActiveForTests(false); }

    // Closed first when open, so the screen comes back from its pool and is enabled again, as the game's
    // menus open it; a second push of an open screen would build another.
    void Reopen(const char* screen) {
        Corvane::UI::CanvasManager::I()->Pop(screen);
        driver.Tick();
        Corvane::UI::CanvasManager::I()->Push(screen);
        driver.Tick(3);
    }
};

TEST_F(EventLookTest, EachScreenSwitchesItsWinterLookBothWaysWhenItOpens) {
    // On, off and on again: every screen is opened a second time in each state.
    for (bool event : {true, false, true}) {
        LimitedEventManager::I().SetActiveForTests(event);
        for (const Look& look : kLooks) {
            SCOPED_TRACE(std::string(look.screen) + "/" + look.element + (event ? " event on" : " event off"));
            Reopen(look.screen);
            engine::GameObject* element = driver.Find(std::string(look.screen) + "/" + look.element);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->activeSelf(), event == look.shownInEvent);
        }
        Corvane::UI::CanvasManager::I()->Pop(GlobalInfo::UIPopupDailyTask);
        Reopen(GlobalInfo::UIMenuMain);
        auto* menu = Open<MainMenu>(GlobalInfo::UIMenuMain);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->BGImage->sprite.texture, event ? menu->EventBG : menu->OriginBG);
        EXPECT_EQ(menu->MainButtons->sprite.texture, event ? menu->EventMainButtons : menu->OriginMainButtons);
        if (event) {
            EXPECT_TRUE(driver.Screenshot("kiclash-main-menu-event-look.png"));
        }
    }
}

TEST_F(EventLookTest, TheMainMenusSnowFallsOverTheWholeScreenAndLetsTapsThrough) {
    LimitedEventManager::I().SetActiveForTests(true);
    driver.Tick(2);
    auto* snow = Corvane::UI::UISnowEffect::I();
    ASSERT_NE(snow, nullptr);
    engine::GameObject* overlay = snow->gameObject();
    ASSERT_TRUE(overlay->activeSelf());
    engine::Transform* screen = overlay->transform()->parent();
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), static_cast<int>(screen->children().size()) - 1) << "over the buttons";
    float before = snow->flakes()->flakes_.front().y;
    driver.TickSeconds(0.5f);
    EXPECT_NE(snow->flakes()->flakes_.front().y, before) << "it falls";
    ASSERT_TRUE(driver.Tap("MainMenu/ShopButton"));
    EXPECT_TRUE(driver.WaitOpen(GlobalInfo::UIMenuShop)) << "a tap under the snow reaches the button";
}

}  // namespace
