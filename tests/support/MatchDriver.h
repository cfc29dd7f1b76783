#pragma once
// A whole match of the real game, headless: the menu scene, a profile that has played before, a versus match
// pushed as the fighter selection pushes it, and a simple pilot for the player's fighter (walk in, attack,
// block now and then) through the keyboard map, while the computer plays its own side. Each frame it notes
// the first time each milestone of the match is seen.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/BaseUIMenu.h"
#include "support/ComputerPilot.h"
#include "support/GameEnvironment.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class MatchDriver {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // The milestones, in the order a match reaches them.
    static const std::vector<std::string>& ExpectedTrace();

    // Takes over the application: its own data folder, no network, the game's scenes. A first launch starts
    // from a fresh profile; otherwise the profile has played before and finished the tutorial.
    explicit MatchDriver(engine::Application& app, bool firstLaunch = false);
    ~MatchDriver();
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;

    // Starts the game and waits for the main menu; false if it never came. On a first launch it accepts the
    // privacy notice, after which the game itself opens the first story fight.
    bool StartGame(int maxFrames = 1200);
    // The selection screen's road into a versus match.
    void PushVersus(std::array<int, 2> player, std::array<int, 2> computer);
    // One frame: the pilot's keys, then the tick, then the milestones.
    void Step();
    // Steps until the result is pushed or the frames run out; true when it was pushed.
    bool PlayToResult(int maxFrames);
    // A story mission's road into the match, as the story map starts it.
    void PushStory(int missionIndex, std::array<int, 2> player);
    // The player's side is played by the computer too, at the computer's own level.
    void PilotByComputer() { computerPilot_ = true; }
    // A digest of every fighter on the floor now: position, HP, KI and state; 0 outside a fight.
    std::uint64_t FightHash() const;
    // From now on the side that should lose falls as soon as the fight runs, so a test reaches the result it needs.
    void DecideWinner(bool playerWins) { decided_ = playerWins ? 1 : 0; }
    // The result or pause popup open on the popup layer, or null.
    Corvane::UI::BaseUIMenu* OpenPopup() const;
    // Claims (or skips) on the victory popup, leaves the defeat popup or exits the story result, then steps until the
    // menus are back; true when they are.
    bool LeaveResult(bool claim, int maxFrames);
    // Scene 1 is gone with everything in it, no way back runs, and a menu of the Menu layer is on top.
    // As a player does: closes an open reward popup (its callback runs) and answers No to a video offer.
    static void AnswerRewardPopups();
    bool BackOnMenus() const;
    // Steps until the condition holds or the frames run out.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);
    // Forgets the last match's result and milestones, for the next one.
    void NextMatch();

    // A finger on the screen (pixels, origin bottom-left); it goes down, moves and lifts at the next frames.
    void PointerDown(engine::Vector2 at) { source_.PointerDown(kFinger, at); }
    void PointerMove(engine::Vector2 at) { source_.PointerMove(kFinger, at); }
    void PointerUp(engine::Vector2 at) { source_.PointerUp(kFinger, at); }
    // A tap: down now, up two frames later.
    void TapAt(engine::Vector2 at);
    // Taps the tutorial overlay's skip button once it shows; true when it was tapped.
    bool TapSkip(int maxFrames);
    // Closes "DONE TUTORIAL!" through its OK button once it shows; true when the fight then goes on.
    bool CloseTutorialMessage(int maxFrames);
    // Off: the pilot's keys stay up, so only the test's fingers play.
    void SetPilot(bool on) { pilot_ = on; }

    bool ResultPushed() const { return !resultPopup.empty(); }
    const std::vector<std::string>& Trace() const { return trace_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    int Frames() const { return frame_; }

    std::string resultPopup;  // the identifier of the first result popup seen on the stack
    bool playerWon = false;

private:
    void Pilot();
    void PilotAsComputer();
    void Decide();
    void Press(engine::KeyCode key, bool down);
    void Note(const char* milestone, bool seen);
    void NoteMilestones();

    engine::Application& app_;
    GameEnvironment environment_{"kiclash-match-"};
    engine::NullRenderBackend backend_;
    engine::Graphics graphics_;
    engine::ScriptedInputSource source_;
    engine::InputSystem input_;
    engine::TouchControls controls_;
    engine::ui::UiSystem ui_;
    engine::Log::ListenerHandle listener_;
    std::vector<std::string> trace_;
    std::vector<std::string> errors_;
    std::array<bool, static_cast<int>(engine::KeyCode::Count)> held_{};
    static constexpr std::int64_t kFinger = 1;
    ComputerPilot computer_;
    bool computerPilot_ = false;
    bool firstLaunch_ = false;
    bool pilot_ = true;
    int frame_ = 0;
    int matchCountBefore_ = 0;
    int decided_ = -1;  // 1: the player wins, 0: the computer wins, -1: they play it out
};

}  // namespace testsupport
