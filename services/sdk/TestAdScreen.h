#pragma once
// The local test network's full-screen advert: "TEST INTERSTITIAL" or "TEST REWARDED VIDEO" with a countdown
// and a Close button, on the top layer of the menu stack so that the back key closes it and not a menu.
// Time runs unscaled: a paused match does not hold an advert.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/BaseUIMenu.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Corvane::Sdk {

class TestAdScreen : public UI::BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Ads/TestAdvert";

    struct Script {
        std::string title;
        double lengthSeconds = 5;
        std::optional<double> rewardSecond;
        bool autoClose = false;
        // Main thread; each runs at most once per showing.
        std::function<void()> onRewarded, onEnded, onClosed, onClicked;
    };

    engine::Ref<engine::ui::Text> title_;
    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> bodyButton_;

    TestAdScreen() { _UILayer = UI::eUILayer::AlwaysOnTop; }
    static void RegisterTemplate();

    void Begin(Script script);
    void Close();
    void HandleSafeChoice() override { Close(); }
    void Pop() override { Close(); }
    void Update() override;
    void OnDisable() override;

    double Elapsed() const { return elapsed_; }
    bool IsShowing() const { return !closed_; }

private:
    void ShowCountdown();
    static void RunOnce(std::function<void()>& callback);

    Script script_;
    double elapsed_ = 0;
    bool closed_ = true;
    std::vector<engine::Subscription> clicks_;
};

// The "TEST BANNER" strip, 70 canvas units high, over everything at the bottom (or top) of the screen.
class TestBanner {
public:
    static constexpr float kHeight = 70;
    static constexpr const char* kTemplate = "UI/Ads/TestBanner";
    static void Show(bool top, std::function<void()> onClicked);
    static void Hide();
    static bool IsShown();
};

}  // namespace Corvane::Sdk
