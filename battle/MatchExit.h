#pragma once
// The one way back from a finished or abandoned match to the menus, run on the game manager's component so
// it outlives the popup that started it: interstitial, time back to normal, the battle scene unloaded, the
// menu scene active, popups and HUD closed, the banner, the return menu, the boosters cleared and the menus
// drawn as before the battle. Each popup guards it with its own flag, which clears however the run ends.

#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <string>

class BattleManager;

class MatchExit {
public:
    static constexpr float kLoseBannerSeconds = 2.5f;
    // The follow-up after a win waits this long, so the popup has finished opening.
    static constexpr float kFollowUpDelay = 0.0001f;

    enum class Report { None, Win, Lose };

    struct Plan {
        bool* guard = nullptr;      // the popup's flag; a plan whose flag is set is refused
        std::string location;       // the popup's identifier, for adverts and tracking
        Report report = Report::None;
        bool videoWatched = false;  // no interstitial after a rewarded video
        bool banner = true;         // the story menu shows the banner itself
        bool loseBanner = false;    // the lose banner plays for kLoseBannerSeconds first
        std::string returnMenu;
        std::function<void()> then;  // after the return menu: REPLAY and NEXT open the versus screen
    };

    // False, and nothing happens, while the plan's guard is set.
    static bool Start(Plan plan);
    // Some way back runs: late video answers and follow-ups then do nothing.
    static bool IsRunning() { return running_ > 0; }
    // A process that starts over forgets the exits a torn-down match left running.
    static void ForgetRunning() { running_ = 0; }

    // The match runner of the loaded battle, or null; never makes one (a late answer must not leave a ghost).
    static BattleManager* CurrentBattle();
    // A menu that is registered, else "MainMenu" with one info line.
    static std::string Reachable(const std::string& menu);
    // Pushes a popup when it is registered; otherwise one info line and `instead` runs at once.
    static void PushOrSkip(const std::string& identifier, const Corvane::UI::UIParams& params, const std::function<void()>& instead);
    // Runs the action on the game manager's component after kFollowUpDelay, unless a way back began meanwhile.
    static void FollowUp(std::function<void()> action);

private:
    static inline int running_ = 0;
};
