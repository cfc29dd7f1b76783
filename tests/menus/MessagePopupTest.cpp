/*
 * Drives the message popup the way the game does: parameters go in through CanvasManager, and the
 * tests read the widgets back, click them or call the popup's answer methods. The number of
 * entries decides between one OK button and a No/Yes pair, and the tests count how often each
 * passed action runs. The policy popup left open by the base fixture is closed first, so the
 * message popup is the one on top. Two of its states are also saved as pictures.
 */
#include "menus/MenuSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "framework/ui/CanvasManager.h"
#include "framework/save/SaveGameManager.h"
#include "game/GlobalInfo.h"
#include "menus/MessagePopup.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using Corvane::UI::UIParams;

class MessagePopupTest : public testsupport::MenuSceneFixture {
protected:
    // The base SetUp has to run first, because it waits until the policy popup is open; popping
    // earlier would find nothing to close.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        CanvasManager::I()->Pop(GlobalInfo::UIPopupPolicy);
    }
    // The cast gives null when the pushed menu is not a MessagePopup, so tests check the result
    // before reading its widgets.
    MessagePopup* Open(const UIParams& params) {
        return dynamic_cast<MessagePopup*>(CanvasManager::I()->Push(GlobalInfo::UIPopupMessage, params));
    }
    static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
    // Clicks at the centre of the button's world rectangle through the harness instead of calling
    // a handler, so the button must really be shown and reachable there.
    void Click(engine::ui::Button* button) {
        ui.Click(*app, engine::ui::RectTransform::Ensure(button->gameObject())->WorldRect().center());
    }
    // The returned action holds a reference to the counter, so the counter must outlive every
    // popup that may still run it.
    static std::function<void()> Count(int& n) {
        return [&n] { ++n; };
    }

    uitest::UiHarness ui{*app};
};

TEST_F(MessagePopupTest, ButtonsFollowTheParameters) {
    struct Case {
        const char* name;
        UIParams params;
        bool ok;
        bool titleBar;
    };
    int noes = 0;
    int yeses = 0;
    // Entries are title, text, the No or OK action, then the Yes action. A fourth entry switches
    // to the No/Yes pair even when it holds no action, as the last case shows with a string in
    // that place.
    std::vector<Case> cases{
        {"title and text only", {std::string("Saved"), std::string("All is well")}, true, true},
        {"three entries: OK runs the third", {std::string("Saved"), std::string("Text"), Count(noes)}, true, true},
        {"four entries: No and Yes", {std::string("Quit"), std::string("Sure?"), std::any(), Count(yeses)}, false, true},
        {"a one-letter title hides the bar", {std::string("x"), std::string("Text"), std::any()}, true, false},
        {"an empty title too", {std::string(), std::string("Text"), std::any()}, true, false},
        {"entries that are not actions are none", {std::string("Odd"), std::string("Text"), 5, std::string("yes")}, false, true},
    };
    for (const Case& c : cases) {
        MessagePopup* popup = Open(c.params);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(Shown(popup->ButtonOk.get()), c.ok) << c.name;
        EXPECT_EQ(Shown(popup->ButtonNo.get()), !c.ok) << c.name;
        EXPECT_EQ(Shown(popup->ButtonYes.get()), !c.ok) << c.name;
        // The bar is the parent object of the title text, so hiding it hides the title as well.
        EXPECT_EQ(Shown(popup->PopupTitleText->transform()->parent()), c.titleBar) << c.name;
        EXPECT_EQ(popup->ContentText->text, std::any_cast<std::string>(c.params[1])) << c.name;
        Tick();
        Click(c.ok ? popup->ButtonOk.get() : popup->ButtonYes.get());
        EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupMessage)) << c.name;
    }
    // Only the second case passes a counter as its third entry and only the third case one as its
    // fourth, so each counter ends at exactly 1 over all six cases.
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(yeses, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MessagePopupTest, BackKeyAnswersNoAndAnActionMayOpenTheNextMessage) {
    int noes = 0;
    int yeses = 0;
    MessagePopup* popup = Open({std::string("Quit"), std::string("Sure?"), Count(noes), Count(yeses)});
    ASSERT_NE(popup, nullptr);
    // The back key's answer is called directly and must run the third entry, never the fourth.
    popup->HandleSafeChoice();
    popup->HandleSafeChoice();  // closed already: the action ran once
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(yeses, 0);
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupMessage));

    // The first answer opens a second message, which stays once the first has closed.
    std::function<void()> chain = [] { CanvasManager::I()->Push(GlobalInfo::UIPopupMessage, {std::string("Next"), std::string("Two")}); };
    // The action pushes a menu of the same identifier from inside the answer, so the closing must
    // hit the first message and not the one just opened.
    Open({std::string("One"), std::string("First"), chain})->OnNo();
    auto* top = dynamic_cast<MessagePopup*>(CanvasManager::I()->GetCurrentMenu(Corvane::UI::eUILayer::Popup));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->PopupTitleText->text, "Next");
    top->OnNo();
    EXPECT_FALSE(CanvasManager::I()->IsOpen(GlobalInfo::UIPopupMessage));
}

TEST_F(MessagePopupTest, SaveNoticesShowThroughIt) {
    auto notice = Corvane::SaveGameManager::Notice::KeptAside;
    MessagePopup* popup = Open({std::string(Corvane::SaveGameManager::NoticeTitle(notice)), std::string(Corvane::SaveGameManager::NoticeText(notice))});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ContentText->text.empty());
    Tick(40);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-message.png"));
    popup = Open({std::string("Quit Tournament"), std::string("You will lose if you quit now. Are you sure?"), std::any(),
                  std::function<void()>([] {})});
    Tick(2);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-message-choice.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
