/*
 * Checks the badge and the tab row on objects put together by hand, without a layout file. The
 * badge is driven through SetCount and read back from its text and its active flag. The tabs are
 * bound to a list of buttons with on and off looks, then chosen by click or by index.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiBadge.h"
#include "framework/ui/UiTabs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corvane::UI::UiBadge;
using Corvane::UI::UiTabs;
using engine::CreateGameObject;
using engine::GameObject;

class UiKitPiecesTest : public testsupport::EngineFixture {};

TEST_F(UiKitPiecesTest, TheBadgeShowsItsCountAndHidesAtNothing) {
    GameObject* dot = CreateGameObject("Badge");
    auto* badge = dot->AddComponent<UiBadge>();
    badge->countText_ = CreateGameObject("Count", dot->transform())->AddComponent<engine::ui::Text>();
    // A negative count is kept as 0 and hides the badge like 0 does. The 12 after the 0 shows that
    // a hidden badge comes back.
    const struct {
        int given, kept;
        bool shown;
    } cases[] = {{3, 3, true}, {0, 0, false}, {12, 12, true}, {-2, 0, false}};
    for (const auto& c : cases) {
        badge->SetCount(c.given);
        EXPECT_EQ(badge->Count(), c.kept) << c.given;
        EXPECT_EQ(dot->activeSelf(), c.shown) << c.given;
        if (c.shown) {
            EXPECT_EQ(badge->countText_->text, std::to_string(c.kept));
        }
    }
}

TEST_F(UiKitPiecesTest, ATabClickChoosesItShowsItsLookAndReportsOnce) {
    GameObject* row = CreateGameObject("Tabs");
    auto* tabs = row->AddComponent<UiTabs>();
    std::vector<UiTabs::Tab> list;
    std::vector<engine::ui::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = CreateGameObject("Tab", row->transform());
        buttons.push_back(tab->AddComponent<engine::ui::Button>());
        list.push_back({buttons.back(), CreateGameObject("On", tab->transform()), CreateGameObject("Off", tab->transform())});
    }
    std::vector<int> reported;
    // Subscribed before Bind, so that a report made while binding would be caught.
    auto listen = tabs->onTabChosen_.Subscribe([&](int index) { reported.push_back(index); });
    tabs->Bind(list);
    EXPECT_EQ(tabs->Chosen(), 0);
    EXPECT_TRUE(reported.empty()) << "the first tab is chosen without a report";

    buttons[2]->onClick_.Invoke();
    buttons[2]->onClick_.Invoke();
    // There are three tabs, so 7 is out of range and must leave tab 2 chosen.
    tabs->Choose(7);
    EXPECT_EQ(tabs->Chosen(), 2);
    EXPECT_EQ(reported, std::vector<int>{2}) << "choosing the chosen tab or none reports nothing";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].on->activeSelf(), i == 2) << i;
        EXPECT_EQ(list[i].off->activeSelf(), i != 2) << i;
    }
}

}  // namespace
