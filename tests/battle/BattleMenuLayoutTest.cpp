#include "BattleMenuFixture.h"

#include "battle/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using hudtest::Frames;

// The HUD built from a layout that lacks almost every element its behaviour asks for, as a designer's
// unfinished file would: the missing ones are logged, and the match goes on without them.
class BattleMenuLayoutTest : public hudtest::BattleMenuFixture {
protected:
    BattleMenuLayoutTest() {
        std::filesystem::create_directories(folder_ / "UI");
        std::ofstream(folder_ / "UI" / "BattleMenu.json")
            << R"({ "root": { "name": "BattleMenu", "stretch": true, "children": [ { "name": "P1", "stretch": true } ] } })";
        std::vector<std::filesystem::path> roots{folder_};
        for (const auto& root : roots_) roots.push_back(root);
        engine::Resources::SetRoots(roots);
        engine::Resources::ClearCache();
    }
    ~BattleMenuLayoutTest() override {
        engine::Resources::SetRoots(roots_);
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::vector<std::filesystem::path> roots_ = engine::Resources::Roots();
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("kiclash-layout-" + std::to_string(::getpid()));
};

TEST_F(BattleMenuLayoutTest, AHudWithoutItsElementsLogsThemAndStillRunsTheMatch) {
    BattleMenu* hud = Push();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(errors.empty());
    for (const std::string& line : errors) EXPECT_TRUE(line.starts_with("UI/BattleMenu: element '")) << line;
    EXPECT_NE(std::find(errors.begin(), errors.end(), "UI/BattleMenu: element 'P1/HPFrame/HPBack/CurrentHP' is missing"), errors.end());

    hud->SetPauseButtonVisible(true);
    hud->SetKIP1(80);
    hud->SetHPP2(0.4f);
    BattleMenu::OnHitCount(true);
    hud->Startx2DamageNotice();
    hud->NotifyAssistP1(2);
    EXPECT_FALSE(hud->IsAssistReadyP1());
    hud->ExcuteReadyFX({});
    Tick(Frames(1));
    engine::CreateGameObject("BattleManager")->AddComponent<BattleManager>();
    BattleMenu::ActEndFight(true);
    for (int frame = 0; frame < Frames(8) && steps.empty(); ++frame) {
        Tick();
        NoteOpenedPopups();
    }
    EXPECT_EQ(steps, std::vector<std::string>{"Result: Popup/WinPopup"}) << "the match still ends in its result popup";
}

}  // namespace
