/*
 * Opens the rate popup and the fighter message over a started game and answers or fills them. Web
 * addresses go to a replaceable opener in Platform, which a test swaps for one that records the
 * request, so no browser is needed. Results are read from GameData, from the open menus and from
 * the popup's widgets.
 */
#include "support/MenuDriver.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/FighterMessagePopup.h"
#include "menus/Links.h"
#include "menus/RatePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

class RateAndFighterPopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Start()); }
    // The opener is global and may hold a reference to a local of the finished test, so it is
    // removed after each one.
    void TearDown() override { engine::Platform::SetUrlOpener(nullptr); }
    MenuDriver driver;
};

TEST_F(RateAndFighterPopupTest, RateMarksTheGameRatedEvenWhenTheStorePageDoesNotOpen) {
    std::vector<std::string> asked;
    // Returning false reports that the page could not be opened; the game must count as rated and
    // the popup close all the same.
    engine::Platform::SetUrlOpener([&asked](const std::string& url) {
        asked.push_back(url);
        return false;
    });
    CanvasManager::I()->Push(GlobalInfo::UIPopupRate);
    driver.Tick();
    ASSERT_TRUE(driver.Tap("Popup/RatePopup/ButtonYes"));
    EXPECT_TRUE(GameData::I().RateStatus());
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupRate));
    const Links& links = Links::Current();
    // Comparing the whole list also proves that the page was asked for exactly once.
    EXPECT_EQ(asked, std::vector<std::string>{links.StoreHost + "/store/apps/details?id=" + links.PackageId});
}

// Declining must leave the rated mark unset, so the popup's closing alone may not set it.
TEST_F(RateAndFighterPopupTest, LaterOnlyCloses) {
    CanvasManager::I()->Push(GlobalInfo::UIPopupRate);
    driver.Tick();
    ASSERT_TRUE(driver.Tap("Popup/RatePopup/ButtonNo"));
    EXPECT_FALSE(GameData::I().RateStatus());
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupRate));
}

TEST_F(RateAndFighterPopupTest, TheFighterMessageShowsAPortraitOnlyForAKnownFighter) {
    auto* popup = dynamic_cast<FighterMessagePopup*>(
        CanvasManager::I()->Push(GlobalInfo::UIPopupFighterMessage, {std::string("Free Try"), std::string("Try Lio for one match?"), std::any(),
                                                                     MessagePopup::Action([] {})}));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CharacterIcon->gameObject()->activeSelf()) << "hidden until the caller names the fighter";
    // An id without a fighter must leave the icon hidden and do no more than that; the valid id
    // after it shows that the popup still works.
    popup->SetCharacter(999);
    EXPECT_FALSE(popup->CharacterIcon->gameObject()->activeSelf());
    popup->SetCharacter(2);
    EXPECT_TRUE(popup->CharacterIcon->gameObject()->activeSelf());
    EXPECT_EQ(popup->CharacterIcon->sprite.texture, "Portrait/Full/2");
    driver.Tick(2);
    EXPECT_TRUE(driver.Screenshot("kiclash-fighter-message.png"));
    EXPECT_TRUE(popup->ButtonYes->gameObject()->activeSelf());
}

}  // namespace
