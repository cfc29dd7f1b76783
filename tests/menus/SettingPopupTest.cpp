/*
 * Checks the settings popup twice over: its text helpers are called directly, without a running
 * game, and its switches and links are tapped by path in a driven one. The fixture puts its own
 * URL opener in place before the game starts, so a tapped link ends up in a list that the test can
 * compare. Sounds and pulses are counted as differences around a tap, since opening the popup may
 * already have made some. The last test needs no game and feeds addresses straight to the link
 * filter.
 */
#include "support/MenuDriver.h"

#include "engine/input/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/GameData.h"
#include "game/GlobalInfo.h"
#include "menus/Links.h"
#include "menus/SettingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using testsupport::MenuDriver;

// Spaces, line breaks, brackets, colons and the apostrophe are percent-encoded, while letters,
// digits, dots and hyphens stay as they are. A raw line break would also be refused by
// Links::Open, as the last test shows.
TEST(SettingPopupFeedbackTest, TheMailAddressCarriesTheEncodedSubjectAndBody) {
    EXPECT_EQ(SettingPopup::FeedbackAddress("feedback@kiclash.example.com", "1.2.0", "Pixel 7", "a1b2c3"),
              "mailto:feedback@kiclash.example.com?subject=%5BFB%5D%20Feedback%20User&body="
              "Feedback%20Version%201.2.0...%0A%0A%0A%0A"
              "-------------------------------%0A"
              "We%27d%20love%20to%20know%20how%20we%20make%20Korvantis%20better.%20%0A%0A"
              "-------------------------------%0A"
              "Sent%20from%20Pixel%207%0A"
              "Id%3A%20a1b2c3");
}

// The cut keeps the first six characters. Anything shorter, the empty string included, comes back
// without padding.
TEST(SettingPopupFeedbackTest, ShortIdentifiersAreKeptWholeAndLongOnesCut) {
    EXPECT_EQ(SettingPopup::ShortId("abc"), "abc");
    EXPECT_EQ(SettingPopup::ShortId(""), "");
    EXPECT_EQ(SettingPopup::ShortId("0123456789abcdef"), "012345");
}

class SettingPopupTest : public ::testing::Test {
protected:
    // The opener is replaced before the game starts, so no link can reach the system. Returning
    // true tells the caller that the address was opened.
    void SetUp() override {
        engine::Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.Tap("MainMenu/SettingButton"));
        ASSERT_TRUE(driver.WaitOpen(GlobalInfo::UIPopupSetting));
    }
    // The opener is global and holds `this`; left in place it would write into a destroyed
    // fixture.
    void TearDown() override { engine::Platform::SetUrlOpener(nullptr); }

    static int Plays(MenuSoundIndex sound) { return AudioManager::I()->PlayCount(sound); }

    MenuDriver driver;
    std::vector<std::string> opened;
};

TEST_F(SettingPopupTest, SoundTurnedOffIsSilentAndTurnedOnClicksAndTheSwitchShowsTheSetting) {
    int clicks = Plays(MenuSoundIndex::CLICK);
    // The buttons are named after the state they show, not the one they lead to: SoundOn is
    // visible while sound is on, and tapping it turns sound off.
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/SoundOn"));
    EXPECT_FALSE(GameData::I().GetSoundStatus());
    EXPECT_EQ(Plays(MenuSoundIndex::CLICK), clicks);
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/SoundOff"));
    EXPECT_TRUE(GameData::I().GetSoundStatus());
    EXPECT_EQ(Plays(MenuSoundIndex::CLICK), clicks + 1) << "one click, when the sound is back on";
    auto* popup = dynamic_cast<SettingPopup*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIPopupSetting));
    ASSERT_NE(popup, nullptr);
    // Index 0 is the button for on and index 1 the one for off; exactly one of the two is active
    // at a time here.
    EXPECT_TRUE(popup->SoundButton[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->SoundButton[1]->gameObject()->activeSelf());
}

// The pulse confirms the new state, so it can only come after vibration is back on. As with sound,
// the button called VibrationOn is the one that turns it off.
TEST_F(SettingPopupTest, VibrationTurnedOnGivesOneLightPulseAndOffNone) {
    auto before = engine::Haptics::pulsesRequested();
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/VibrationOn"));
    EXPECT_FALSE(GameData::I().GetVibrationStatus());
    EXPECT_EQ(engine::Haptics::pulsesRequested(), before);
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/VibrationOff"));
    EXPECT_TRUE(GameData::I().GetVibrationStatus());
    EXPECT_EQ(engine::Haptics::pulsesRequested(), before + 1);
}

TEST_F(SettingPopupTest, LinksOpenTheConfiguredAddressesWithOneClickEachAndCloseGoesBack) {
    int clicks = Plays(MenuSoundIndex::CLICK);
    // The order of the taps is the order of the entries in `opened`, which the comparisons below
    // rely on.
    for (const char* button : {"FanpageButton", "PrivatePolicyButton", "TermButton", "FeedbackButton"})
        ASSERT_TRUE(driver.Tap(std::string("Popup/SettingPopup/") + button));
    EXPECT_EQ(Plays(MenuSoundIndex::CLICK), clicks + 4);
    const Links& links = Links::Current();
    // Fatal, because the next lines index all four entries.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], links.Fanpage);
    EXPECT_EQ(opened[1], links.PrivacyPolicy);
    EXPECT_EQ(opened[2], links.TermsOfUse);
    // Only the beginning is compared: what follows the subject key depends on the version, device
    // and identifier.
    EXPECT_TRUE(opened[3].starts_with("mailto:" + links.FeedbackMail + "?subject=")) << opened[3];
    int backs = Plays(MenuSoundIndex::BACK);
    ASSERT_TRUE(driver.Tap("Popup/SettingPopup/CloseButton"));
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupSetting));
    // Closing counts as going back, so it plays the back sound and is left out of the click count
    // above.
    EXPECT_EQ(Plays(MenuSoundIndex::BACK), backs + 1);
}

// The filter decides before anything is opened: a refused address returns false and never reaches
// the opener. A mail address is still refused when it holds a raw line break.
TEST(LinksTest, OnlyHttpsAndMailAddressesOpen) {
    std::vector<std::string> opened;
    engine::Platform::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_FALSE(Links::Open("plain web", "http://kiclash.example.com"));
    EXPECT_FALSE(Links::Open("empty", ""));
    EXPECT_FALSE(Links::Open("a file", "file:///etc/passwd"));
    EXPECT_FALSE(Links::Open("raw line break", "mailto:a@b.c?body=x\ny"));
    EXPECT_TRUE(Links::Open("web", "https://kiclash.example.com"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://kiclash.example.com"});
    // The opener refers to a local vector and must go before that does. The checks above are
    // non-fatal, so a failing one still gets here.
    engine::Platform::SetUrlOpener(nullptr);
}

}  // namespace
