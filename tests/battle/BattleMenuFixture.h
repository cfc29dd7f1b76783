#pragma once
// The game's menus with the battle HUD pushed as the battle pushes it, and the popups it opened or logged.

#include "battle/BattleMenu.h"
#include "battle/MatchExit.h"
#include "battle/WinPopup.h"
#include "battle/TutorialManager.h"
#include "engine/core/Time.h"
#include "framework/ui/CanvasManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameManager.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace hudtest {

using Corvane::UI::CanvasManager;

constexpr float kStep = 1.0f / 60.0f;
constexpr std::array<const char*, 4> kPopups{BattleMenu::kWinPopup, BattleMenu::kWinStoryPopup, BattleMenu::kLosePopup,
                                             BattleMenu::kPausePopup};

inline int Frames(float seconds) { return static_cast<int>(std::nearbyint(seconds / kStep)); }

inline bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

// The game's menus with the HUD pushed as the battle pushes it, for the fighters set in the selection slots.
class BattleMenuFixture : public testsupport::GameFixture {
protected:
    BattleMenuFixture() {
        infos_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Info && text.find(": Popup/") != std::string_view::npos) steps.emplace_back(text);
        });
    }
    ~BattleMenuFixture() override {
        engine::Time::SetTimeScale(1);
        TutorialManager::OnTutorial = false;
    }

    // Starts the game on the first call; later calls close the HUD and push it again.
    BattleMenu* Push(std::array<int, 2> p1 = {0, 2}, std::array<int, 2> p2 = {1, 3}) {
        if (!started_) {
            StartWithSavedSelection();
            EXPECT_TRUE(TickUntilStarted());
            started_ = true;
        }
        // A way back that an earlier case started ends first, so it cannot close this HUD.
        EXPECT_TRUE(TickUntil([] { return !MatchExit::IsRunning(); }, 600));
        CanvasManager::I()->PopAllLayer(Corvane::UI::eUILayer::Popup);
        CanvasManager::I()->Pop("BattleMenu");
        steps.clear();
        GameManager::I()->P1FighterID = p1;
        GameManager::I()->P2FighterID = p2;
        CanvasManager::I()->PopAllLayer(Corvane::UI::eUILayer::Menu);
        auto* hud = dynamic_cast<BattleMenu*>(CanvasManager::I()->Push("BattleMenu"));
        EXPECT_NE(hud, nullptr);
        EXPECT_EQ(BattleMenu::I(), hud);
        Tick();
        return hud;
    }

    static std::string RecordName(int id) { return ConfigDataManager::configFighter->GetRecord(id)->name; }

    // A pushed result or pause popup.
    void NoteOpenedPopups() {
        for (const char* id : kPopups) {
            std::string step = std::string(id == std::string_view(BattleMenu::kPausePopup) ? "Pause: " : "Result: ") + id;
            // A victory that pays nothing claims at once and closes in the frame it opened; its way back shows it.
            bool opened = CanvasManager::I()->IsOpen(id) || (id == std::string_view(BattleMenu::kWinPopup) && WinPopup::sIsUnloadScene);
            if (opened && std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
        }
    }

    std::vector<std::string> steps;

private:
    engine::Log::ListenerHandle infos_;
    bool started_ = false;
};

}  // namespace hudtest
