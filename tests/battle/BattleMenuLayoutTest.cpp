/*
 * Drives the battle HUD from two layouts. The first is a nearly empty JSON file written to a
 * temporary folder, with which the HUD must log what it lacks and still reach the result popup.
 * The second is the regular layout, whose hit counter wording and touch control opacity are
 * checked. Scripted pointers pass through the input system to the touch controls, and widgets are
 * read after a Tick, once the frame has used the input.
 */
#include "BattleMenuFixture.h"

#include "battle/BattleManager.h"
#include "battle/TouchControlRig.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skills/HitCountEffect.h"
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
    // This runs before the first Push starts the game, so the HUD is built from the stub. Its
    // folder goes ahead of the saved roots, which stay listed so other resources are still found.
    // Clearing the cache keeps a layout loaded earlier from being reused.
    BattleMenuLayoutTest() {
        std::filesystem::create_directories(folder_ / "UI");
        std::ofstream(folder_ / "UI" / "BattleMenu.json")
            << R"({ "root": { "name": "BattleMenu", "stretch": true, "children": [ { "name": "P1", "stretch": true } ] } })";
        std::vector<std::filesystem::path> roots{folder_};
        for (const auto& root : roots_) roots.push_back(root);
        engine::Resources::SetRoots(roots);
        engine::Resources::ClearCache();
    }
    // The roots go back before the cache is cleared, so later tests in this process cannot pick up
    // the stub layout. The error_code overload of remove_all reports a failed delete instead of
    // throwing out of a destructor.
    ~BattleMenuLayoutTest() override {
        engine::Resources::SetRoots(roots_);
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    // Member initialisers run before the constructor body, so this holds the roots as they were
    // before SetRoots.
    std::vector<std::filesystem::path> roots_ = engine::Resources::Roots();
    // The process id keeps test processes running side by side from deleting each other's folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("kiclash-layout-" + std::to_string(::getpid()));
};

TEST_F(BattleMenuLayoutTest, AHudWithoutItsElementsLogsThemAndStillRunsTheMatch) {
    BattleMenu* hud = Push();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(errors.empty());
    // Any other kind of error, such as one following from a missing element, fails here.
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
    // Popups are polled after each frame, for at most 480 frames (8 s at 60 a second), because one
    // that closes quickly would be missed by a single look at the end.
    for (int frame = 0; frame < Frames(8) && steps.empty(); ++frame) {
        Tick();
        NoteOpenedPopups();
    }
    EXPECT_EQ(steps, std::vector<std::string>{"Result: Popup/WinPopup"}) << "the match still ends in its result popup";
}

// The shipped HUD as a player sees it.
class BattleMenuLookTest : public hudtest::BattleMenuFixture {
protected:
    // Declaration order matters: input keeps the address of source and controls refers to input,
    // so they are built in this order and destroyed in reverse.
    engine::ScriptedInputSource source;
    engine::InputSystem input{*app, &source};
    engine::TouchControls controls{input};
};

TEST_F(BattleMenuLookTest, TheHitCounterReadsHitForOneAndHitsAbove) {
    BattleMenu* hud = Push();
    engine::Transform* effect = hud->HitCounts[0]->transform();
    engine::GameObject* hit = effect->Find("Hit")->gameObject();
    engine::GameObject* hits = effect->Find("Hits")->gameObject();
    auto* count = effect->Find("Number/Count")->gameObject()->GetComponent<engine::ui::Text>();
    EXPECT_EQ(hit->GetComponent<engine::ui::Text>()->text, "HIT");
    EXPECT_EQ(hits->GetComponent<engine::ui::Text>()->text, "HITS");
    // The count carries over between rounds, so n is the running total of hits and not a fresh
    // count.
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        BattleMenu::OnHitCount(true);
        Tick();
        EXPECT_EQ(count->text, std::to_string(n)) << "the bare number";
        EXPECT_EQ(hit->activeSelf(), n == 1);
        EXPECT_EQ(hits->activeSelf(), n != 1);
    }
}

TEST_F(BattleMenuLookTest, TouchControlsAreTranslucentAtRestAndFullyDrawnWhileHeld) {
    Push();
    auto* rig = engine::FindObjectOfType<TouchControlRig>();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->looks_.size(), 8u) << "the stick and seven buttons";
    auto alphaOf = [rig](std::string_view button) {
        for (const auto& look : rig->looks_)
            if (look.button == button) return look.group->alpha;
        // No expected alpha is negative, so an unknown name fails the comparison.
        return -1.0f;
    };
    Tick();
    for (const auto& look : rig->looks_) EXPECT_FLOAT_EQ(look.group->alpha, TouchControlRig::kRestAlpha) << look.button;

    engine::Vector2 atk{};
    for (const auto& widget : rig->buttons_)
        if (widget.button == "ATK") atk = widget.rect->WorldRect().center();
    source.PointerDown(1, atk);
    Tick();
    EXPECT_FLOAT_EQ(alphaOf("ATK"), 1);
    EXPECT_FLOAT_EQ(alphaOf("KI"), TouchControlRig::kRestAlpha);
    source.PointerUp(1, atk);
    Tick();
    EXPECT_FLOAT_EQ(alphaOf("ATK"), TouchControlRig::kRestAlpha);

    engine::Vector2 stick = rig->stick_->WorldRect().center();
    source.PointerDown(2, stick);
    source.PointerMove(2, stick + engine::Vector2{40, 0});
    Tick();
    EXPECT_FLOAT_EQ(alphaOf(""), 1) << "the stick while steered";
    source.PointerUp(2, stick);
    Tick();
    EXPECT_FLOAT_EQ(alphaOf(""), TouchControlRig::kRestAlpha);
}

}  // namespace
