#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTextures.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/UiTheme.h"
#include "game/ButtonSound.h"
#include "game/GameScenes.h"
#include "services/sdk/TestAdScreen.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace {

using Corvane::UI::UiTheme;

// Every layout the game ships, by resource path ("UI/Popup/PolicyPopup"), from the source tree's assets.
std::set<std::string> ShippedLayouts() {
    std::set<std::string> paths;
    for (const auto& root : engine::Resources::Roots()) {
        std::filesystem::path folder = root / "UI";
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            if (path != UiTheme::kPath && path != Corvane::UI::UiLayout::kKitPath) paths.insert(path);
        }
    }
    return paths;
}

class UiLayoutContentTest : public testsupport::EngineFixture {
protected:
    // The layouts name the game's own behaviours too (the button sound).
    UiLayoutContentTest() {
        engine::Resources::ClearCache();
        ButtonSound::RegisterBehaviour();
    }
    ~UiLayoutContentTest() override { engine::ui::UiTextures::Clear(); }
};

TEST_F(UiLayoutContentTest, TheThemeParsesAndHoldsTheCardColoursOfEveryPriceGroup) {
    auto document = engine::Resources::LoadJson(UiTheme::kPath);
    ASSERT_NE(document, nullptr);
    UiTheme theme = UiTheme::FromJson(*document, UiTheme::kPath);
    for (const char* card : {"free", "gold", "diamond", "ads", "bought"}) EXPECT_TRUE(theme.HasCard(card)) << card;
    EXPECT_TRUE(theme.HasColor("shadow")) << "labels' default shadow";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Built as they are: the file parses, every part, style, colour, size and texture it names exists.
TEST_F(UiLayoutContentTest, EveryLayoutBuildsWithoutABadEntry) {
    auto layouts = ShippedLayouts();
    for (const char* screen : {"UI/FlashScreen", "UI/MainMenu", "UI/Popup/PolicyPopup", "UI/PreBattle", "UI/Popup/BoosterPopup", "UI/BattleMenu"})
        EXPECT_TRUE(layouts.count(screen)) << screen;
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    for (const std::string& path : layouts) {
        SCOPED_TRACE(path);
        errors.clear();
        auto view = Corvane::UI::UiLayout::Build(path, canvas->transform());
        EXPECT_GT(view.root()->transform()->childCount(), 0);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// Every kit part builds on its own, as any screen would place it.
TEST_F(UiLayoutContentTest, EveryKitPartBuildsWithoutABadEntry) {
    auto kit = engine::Resources::LoadJson(Corvane::UI::UiLayout::kKitPath);
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(kit->contains("parts"));
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    for (const auto& [name, part] : (*kit)["parts"].items()) {
        SCOPED_TRACE(name);
        errors.clear();
        nlohmann::json document = {{"root", {{"name", "Screen"}, {"children", {{{"name", name}, {"use", name}}}}}}};
        auto view = Corvane::UI::UiLayout::Build(document, "KitCheck", canvas->transform());
        EXPECT_TRUE(view.Has(name));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// Each layout is a screen's template, and the screen finds every element its behaviour asks for.
TEST_F(UiLayoutContentTest, EveryScreenFindsTheElementsItsBehaviourAsksFor) {
    RegisterGameScenes();
    Corvane::Sdk::TestAdScreen::RegisterTemplate();
    // Under an inactive parent nothing wakes, so only the build and its lookups run.
    engine::GameObject* shelf = engine::CreateGameObject("Shelf");
    shelf->SetActive(false);
    for (const std::string& path : ShippedLayouts()) {
        SCOPED_TRACE(path);
        errors.clear();
        ASSERT_TRUE(engine::Resources::HasTemplate(path)) << "a layout without a screen";
        EXPECT_NE(engine::Resources::Instantiate(path, shelf->transform()), nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
