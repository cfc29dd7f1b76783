#pragma once
// Between the main menu and fighter selection: the player picks one of the five modes and, where it has one,
// a difficulty; the screen shows the mode's description and what a won match pays. Next stores the choice
// in the profile and opens the mode's next screen.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/GameData.h"
#include "game/GameEnums.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class GameModeMenu : public Corvane::UI::BaseUIMenu {
public:
    static constexpr std::array<GameMode, 5> kDisplayOrder{GameMode::STORY, GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TOURNAMENT,
                                                          GameMode::TRAINING};

    GameModeMenu() { _UILayer = Corvane::UI::eUILayer::Menu; }

    // One per mode in display order; two labels per button (2j, 2j + 1).
    std::vector<engine::Ref<engine::ui::Button>> ModeButton;
    std::vector<engine::Ref<engine::GameObject>> ModeButtonImageOff, ModeButtonImageOn;
    std::vector<engine::Ref<engine::ui::Text>> ModeButtonText;
    engine::Ref<engine::ui::Button> DifficultButton, BackButton, NextButton;
    engine::Ref<engine::ui::Text> DifficultButtonText, ModeName, ModeDescription;
    engine::Ref<engine::GameObject> ModeRewardBackground, ModeRewardBackgroundEvent, EventBG;
    // Each reward label's parent is its group, shown or hidden as a whole.
    engine::Ref<engine::ui::Text> ModeRewardText, ModeRewardTextEvent, ModeRewardTokenTextEvent;
    engine::Ref<engine::ui::Image> ModeRewardImage, ModeRewardImageEvent;

    GameMode mCurrentGameMode = GameMode::VERSUS;
    std::array<GameDifficult, GameData::kModeCount> mCurrentDifficult{};
    std::map<GameMode, std::size_t> mModeUIIndex;

    // The next screen of a mode.
    static const char* NextScreen(GameMode mode, bool inTournament);
    // "x" and the reward of a won match at that difficulty, "x???" where the play decides; empty: none.
    static std::string RewardLabel(GameMode mode, GameDifficult difficulty);

    void Init(const Corvane::UI::UIParams& initParams) override;
    void HandleSafeChoice() override { OnBack(); }

    void OnSelectMode(GameMode newMode);
    void OnSelectDifficult(GameDifficult newDifficulty);
    void ModeRewardToken(GameDifficult newDifficulty);
    void TurnOnOffEvent();

    void OnEnable() override { TurnOnOffEvent(); }

private:
    void Build();
    void OnDifficultClicked();
    void OnNext();
    void OnBack();
    void ShowModeButton(std::size_t index, bool selected);
    GameDifficult& DifficultyOf(GameMode mode) { return mCurrentDifficult[static_cast<std::size_t>(mode)]; }

    std::vector<engine::Subscription> clicks_;
    bool built_ = false;
};
