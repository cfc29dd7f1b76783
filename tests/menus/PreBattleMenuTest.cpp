/*
 * Tests the versus screen from two sides. Plain tests call its static rules directly: filling the
 * computer's empty slots and finding the slot a free try is spent on. Fixture tests open the
 * screen itself, where Push first writes both teams and the mode into the GameManager and GameData
 * singletons, then pushes the menu, and the checks read the outcome from the menu's fields and the
 * same singletons. The loading test also steps frames until the battle scene stands beside the
 * menu scene and the battle has begun. The last fixture adds a UI harness to read the drawn
 * picture back.
 */
#include "menus/MenuSceneFixture.h"

#include "battle/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "services/GameRemoteConfig.h"
#include "menus/ChooseFighterMenu.h"
#include "menus/FighterPortraits.h"
#include "menus/LimitedEventManager.h"
#include "menus/PreBattleMenu.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Corvane::UI::CanvasManager;
using Team = std::array<int, 2>;

TEST(PreBattleOpponentsTest, FillsOnlyEmptySlotsFacingAPlayerFighterWithDistinctUnusedFighters) {
    struct Case {
        const char* what;
        Team player, computer;
        std::vector<int> roster;
        std::array<bool, 2> drawn;  // which computer slots get a random fighter
    };
    const std::vector<int> roster{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A slot of -1 holds nobody. With the player on {0, 2} and a roster of {0, 2, 7}, only fighter
    // 7 is free, so slot 0 gets 7 and slot 1 stays -1. With the player on {0, -1}, slot 1 faces
    // nobody and stays -1 although fighters are left.
    const std::vector<Case> cases = {
        {"both preset", {0, 2}, {3, 4}, roster, {false, false}},
        {"both empty", {0, 2}, {-1, -1}, roster, {true, true}},
        {"one player fighter", {0, -1}, {-1, -1}, roster, {true, false}},
        {"second player slot only", {-1, 2}, {-1, -1}, roster, {false, true}},
        {"first preset", {0, 2}, {5, -1}, roster, {false, true}},
        {"one fighter left", {0, 2}, {-1, -1}, {0, 2, 7}, {true, false}},
        {"nobody left", {0, 2}, {-1, -1}, {0, 2}, {false, false}},
    };
    // Twenty seeds per case, since a draw that repeats a fighter now and then could pass under a
    // single seed.
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            Team got = PreBattleMenu::CompleteOpponents(c.player, c.computer, c.roster);
            // Built from the teams as they were passed in, so it catches a drawn fighter that was
            // already chosen, and a drawn -1 where the set holds one. Two drawn fighters that
            // equal each other are not caught here; the comparison after the loop does that.
            std::set<int> inMatch{c.player[0], c.player[1], c.computer[0], c.computer[1]};
            for (std::size_t i = 0; i < 2; ++i) {
                // A slot that is not drawn must come back exactly as it went in, whether it held a
                // preset fighter or -1.
                if (!c.drawn[i]) {
                    EXPECT_EQ(got[i], c.computer[i]) << c.what << " slot " << i;
                    continue;
                }
                EXPECT_TRUE(std::count(c.roster.begin(), c.roster.end(), got[i])) << c.what;
                EXPECT_FALSE(inMatch.count(got[i])) << c.what << ": " << got[i] << " is already in the match";
            }
            // Compared only when both were drawn: in the "nobody left" case both slots are -1 and
            // rightly equal.
            if (c.drawn[0] && c.drawn[1]) {
                EXPECT_NE(got[0], got[1]) << c.what;
            }
        }
}

// The result is a slot index, not a fighter id, and -1 when no try is needed. With 0 and 2 owned,
// {5, 6} gives 0 although both are locked, and {0, 6} gives 1. {-1, 6} also gives 1: the empty
// slot is passed over even though the predicate would not call -1 owned.
TEST(PreBattleOpponentsTest, TheFirstLockedPlayerFighterSpendsTheOneFreeTry) {
    auto owned = [](int id) { return id == 0 || id == 2; };
    const std::vector<std::pair<Team, int>> cases = {
        {{5, 6}, 0}, {{0, 6}, 1}, {{6, 0}, 0}, {{0, 2}, -1}, {{-1, 6}, 1}, {{-1, -1}, -1},
    };
    for (auto [team, slot] : cases) EXPECT_EQ(PreBattleMenu::FreeTrySlot(team, owned), slot) << team[0] << ", " << team[1];
}

class PreBattleMenuTest : public testsupport::MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // The field is static and outlives a test, so a deadline set by an earlier versus screen
        // is wiped before the next one opens.
        PreBattleMenu::sForceLoadingTime = -1;
    }

    // The teams and the mode have to be in place before the push, because the menu is given no
    // parameters and works on them as it opens. Returns null when the push gives no PreBattleMenu.
    PreBattleMenu* Push(Team player, Team computer, GameMode mode = GameMode::VERSUS) {
        GameManager::I()->P1FighterID = player;
        GameManager::I()->P2FighterID = computer;
        GameData::I().SetCurrentGameMode(mode);
        return dynamic_cast<PreBattleMenu*>(CanvasManager::I()->Push("PreBattle"));
    }
    // Recognises the start by its trace: the last selection begins with fighter 3. This works only
    // when kPlayer was pushed and the earlier selection did not begin with 3 already.
    static bool BattleStarted() { return GameData::I().LastSelectFighter()[0] == kPlayer[0]; }
    static engine::Scene* BattleScene() { return engine::SceneManager::GetSceneByBuildIndex(kBattleSceneIndex); }

    static constexpr Team kPlayer{3, 1};
};

TEST_F(PreBattleMenuTest, LoadsTheBattleSceneOnceAndStartsTheBattleNoSoonerThanASecondAfterOpening) {
    float opened = engine::Time::time();
    ASSERT_NE(Push(kPlayer, {5, 6}), nullptr);
    // The field holds a point in time, not a duration. No frame runs between reading the clock and
    // the push, so it can be compared with opened + 1 directly.
    EXPECT_FLOAT_EQ(PreBattleMenu::sForceLoadingTime, opened + 1);
    EXPECT_EQ(GameManager::I()->P2FighterID, (Team{5, 6})) << "a preset team is kept";
    // More versus screens, while the battle loads and once it is loaded, must not load it again.
    ASSERT_NE(CanvasManager::I()->Push("PreBattle"), nullptr);

    ASSERT_TRUE(TickUntil([] { return BattleScene() != nullptr; }, 3)) << "the load is quick";
    Tick();
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), BattleScene());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "loaded beside the menu scene";
    ASSERT_NE(CanvasManager::I()->Push("PreBattle"), nullptr);
    // The limit of two seconds ends the loop if the battle does not start; the assertion after it
    // then reports that.
    while (!BattleStarted() && engine::Time::time() < opened + 2) {
        Tick();
        // Reads as "if started, then at least a second has passed". It is tested in each frame, so
        // an early start fails in the frame where it happens.
        EXPECT_TRUE(!BattleStarted() || engine::Time::time() >= opened + 1) << "started early";
    }
    ASSERT_TRUE(BattleStarted());
    EXPECT_GE(engine::Time::time(), opened + 1);
    EXPECT_LT(engine::Time::time(), opened + 1.1f);
    // A few more frames give a second load the chance to appear in the scene count.
    Tick(5);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    auto notAgain = [](const std::string& w) { return w.find("not loaded again") != std::string::npos; };
    // Two extra versus screens were pushed, one during the load and one after it, and each has to
    // leave its own warning.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), notAgain), 2);

    auto managers = app->FindObjectsOfType<BattleManager>();
    ASSERT_EQ(managers.size(), 1u) << "the match runner of the battle scene, not a new one";
    EXPECT_EQ(managers[0]->gameObject()->scene(), BattleScene());
    auto* canvas = CanvasManager::I()->UICanvas();
    EXPECT_EQ(canvas->worldCamera_.get(), nullptr);
    EXPECT_EQ(GameData::I().LastSelectFighter(), (std::vector<int>{kPlayer[0], kPlayer[1]}));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PreBattleMenuTest, CountsEveryMatchButTrainingAndSpendsOneFreeTryForLockedFighters) {
    const std::vector<std::pair<GameMode, int>> modes = {
        {GameMode::VERSUS, 1}, {GameMode::TOURNAMENT, 1}, {GameMode::SURVIVAL, 1}, {GameMode::STORY, 1}, {GameMode::TRAINING, 0},
    };
    for (auto [mode, counted] : modes) {
        // The count carries on from mode to mode, so each round compares against its own starting
        // value.
        int before = GameData::I().GetMatchCount();
        // Set again in each round, because the push before it has spent the try.
        ChooseFighterMenu::FreeTryAdsActivated = true;
        ASSERT_NE(Push(kPlayer, {-1, -1}, mode), nullptr);
        EXPECT_EQ(GameData::I().GetMatchCount() - before, counted) << static_cast<int>(mode);
        EXPECT_FALSE(ChooseFighterMenu::FreeTryAdsActivated) << "fighters 3 and 1 are locked";
        CanvasManager::I()->Pop("PreBattle");
    }
    ChooseFighterMenu::FreeTryAdsActivated = true;
    // Both fighters are owned, which is the case where FreeTrySlot gives -1, so the flag must
    // survive the push.
    Push({0, 2}, {-1, -1});
    EXPECT_TRUE(ChooseFighterMenu::FreeTryAdsActivated) << "owned fighters spend no try";

    EXPECT_EQ(PreBattleMenu::DailyMissionFor(GameMode::VERSUS), 1);
    EXPECT_EQ(PreBattleMenu::DailyMissionFor(GameMode::TOURNAMENT), 2);
    for (GameMode mode : {GameMode::SURVIVAL, GameMode::STORY, GameMode::TRAINING})
        EXPECT_FALSE(PreBattleMenu::DailyMissionFor(mode).has_value());
}

// The record is dereferenced unchecked, so the id must exist. Loops over team slots have to skip
// -1 before they call this.
const ConfigFighterRecord& Record(int id) { return *ConfigDataManager::configFighter->GetRecord(id); }

TEST_F(PreBattleMenuTest, ShowsBothSidesAndTheFilledTeamSlotsWithNamesWhenAllowed) {
    for (bool names : {true, false}) {
        GameRemoteConfig::AllowCharacterName = names;
        PreBattleMenu* menu = Push({3, -1}, {5, -1});
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(GameManager::I()->P2FighterID, (Team{5, -1})) << "no partner for nobody";
        // The name is written whether or not names are allowed; the setting only hides the parent
        // object, checked below.
        EXPECT_EQ(menu->P1NameText->text, Record(3).name);
        EXPECT_EQ(menu->P2NameText->text, Record(5).name);
        EXPECT_EQ(menu->P1NameText->transform()->parent()->gameObject()->activeSelf(), names);
        EXPECT_EQ(menu->P2NameText->transform()->parent()->gameObject()->activeSelf(), names);

        EXPECT_EQ(menu->P1Image->sprite.texture, FighterPortraits::AvatarFull(Record(3)).texture);
        auto* p1Rect = engine::ui::RectTransform::Ensure(menu->P1Image->gameObject());
        EXPECT_FLOAT_EQ(p1Rect->rect().height, FighterPortraits::kFullSize.y * 2.3f);
        // A negative width in the texture rectangle mirrors the picture.
        EXPECT_LT(menu->P2Image->sprite.uv.width, 0) << "the computer's side faces the player's";

        // The four small avatars lie in one row of indices: 0 and 1 are the player's slots, 2 and
        // 3 the computer's.
        const std::array<int, 4> slots{3, -1, 5, -1};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(menu->AvatarBG[i]->gameObject()->activeSelf(), slots[i] >= 0) << i;
            if (slots[i] < 0) continue;
            const auto& record = Record(slots[i]);
            EXPECT_EQ(menu->AvatarBG[i]->color, record.BackgroundColor);
            auto* avatar = engine::ui::RectTransform::Ensure(menu->SelectedCharacterSmallAvatar[i]->gameObject());
            EXPECT_EQ(avatar->anchoredPosition(), (engine::Vector2{0, 0}));
            EXPECT_FLOAT_EQ(avatar->rect().height, FighterPortraits::kFullSize.y);
            float pivotX = FighterPortraits::FullPivot(record).x;
            // The computer's avatars are mirrored, so their pivot is too: a pivot of 0.4 from the
            // left becomes 0.6.
            EXPECT_FLOAT_EQ(avatar->pivot_.x, i < 2 ? pivotX : 1 - pivotX);
        }
        EXPECT_FALSE(menu->EventBG->activeSelf()) << "the event does not run";
        CanvasManager::I()->Pop("PreBattle");
    }
    // The setting is static, so it is put back for the tests that follow.
    GameRemoteConfig::AllowCharacterName = true;
}

TEST_F(PreBattleMenuTest, TheWinterBackgroundShowsExactlyWhileTheEventRuns) {
    // The run without the event comes last, which leaves the override switched off afterwards.
    for (bool event : {true, false}) {
        LimitedEventManager::I().SetActiveForTests(event);
        PreBattleMenu* menu = Push(kPlayer, {-1, -1});
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->EventBG->activeSelf(), event);
        CanvasManager::I()->Pop("PreBattle");
    }
}

class PreBattleScreenshotTest : public PreBattleMenuTest {
protected:
    // Member initialisers run before SetUp, so app must already be set by the time the base class
    // is constructed.
    uitest::UiHarness ui{*app};
};

TEST_F(PreBattleScreenshotTest, WritesTheVersusScreenForPeopleToLookAt) {
    // Both teams are preset, so no random fighter gets into the picture.
    ASSERT_NE(Push({3, 1}, {5, 6}), nullptr);
    Tick(3);
    EXPECT_TRUE(ui.backend.SavePng("/tmp/kiclash-versus.png"));
    // The VS badge at the centre and the player's picture on the left are drawn.
    EXPECT_FALSE(rendertest::Near(ui.At({640, 386}), {10, 10, 20, 255}, 2));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
