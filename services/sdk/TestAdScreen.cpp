/*
 * Plays a test advert from a script of times and callbacks, and shows a separate test banner.
 * Begin loads the script and hooks up the buttons, then Update counts the time and reports reward
 * and end. Close or OnDisable finishes the run, and closed_ keeps the two from both doing so. The
 * banner is one shared object that Show creates on first need and Hide merely deactivates.
 */
#include "services/sdk/TestAdScreen.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/UiLayout.h"

#include <cmath>

namespace Corvane::Sdk {
namespace {

void BindScreen(const UI::UiLayoutView& view) {
    auto* screen = view.root()->AddComponent<TestAdScreen>();
    screen->bodyButton_ = view.Get<engine::ui::Button>("Body");
    screen->title_ = view.Get<engine::ui::Text>("Body/Title");
    screen->countdown_ = view.Get<engine::ui::Text>("Body/Countdown");
    screen->CloseButton = view.Get<engine::ui::Button>("Close");
}

// Rounds up, so 0.2 seconds still reads 1 and 0 appears when the time is up; negative input gives
// 0.
int WholeSecondsLeft(double seconds) { return static_cast<int>(std::ceil(std::max(seconds, 0.0))); }

engine::Ref<engine::GameObject> gBanner;
engine::Subscription gBannerClick;

}  // namespace

void TestAdScreen::RegisterTemplate() {
    UI::UiLayout::RegisterScreen(std::string("UI/") + kIdentifier, BindScreen);
    UI::UiLayout::RegisterScreen(TestBanner::kTemplate, nullptr);
}

void TestAdScreen::Begin(Script script) {
    script_ = std::move(script);
    elapsed_ = 0;
    closed_ = false;
    if (title_) title_->text = script_.title;
    clicks_.clear();
    if (CloseButton) clicks_.push_back(CloseButton->onClick_.Subscribe([this] { Close(); }));
    if (bodyButton_) clicks_.push_back(bodyButton_->onClick_.Subscribe([this] { RunOnce(script_.onClicked); }));
    ShowCountdown();
}

// The callback is emptied before it is called, so it cannot run twice even if it leads back here.
// That makes Update's repeated checks harmless and counts several clicks on the body as one.
void TestAdScreen::RunOnce(std::function<void()>& callback) {
    auto taken = std::move(callback);
    callback = nullptr;
    if (taken) taken();
}

void TestAdScreen::Update() {
    if (closed_) return;
    // Unscaled time keeps the advert running while the game's time scale is zero.
    elapsed_ += engine::Time::unscaledDeltaTime();
    // Checked before the end, so with reward and length both at 5 seconds the reward is reported
    // first.
    if (script_.rewardSecond && elapsed_ >= *script_.rewardSecond) RunOnce(script_.onRewarded);
    if (elapsed_ >= script_.lengthSeconds) {
        RunOnce(script_.onEnded);
        if (script_.autoClose) {
            Close();
            return;
        }
    }
    ShowCountdown();
}

void TestAdScreen::ShowCountdown() {
    if (!countdown_) return;
    // The reward takes priority over the length: at 1.2 of 5 seconds this shows "Reward in 4 s",
    // and once earned the text stays, even if the advert runs on.
    if (script_.rewardSecond && elapsed_ < *script_.rewardSecond)
        countdown_->text = "Reward in " + std::to_string(WholeSecondsLeft(*script_.rewardSecond - elapsed_)) + " s";
    else if (script_.rewardSecond)
        countdown_->text = "Reward earned";
    else if (elapsed_ < script_.lengthSeconds)
        countdown_->text = "Ends in " + std::to_string(WholeSecondsLeft(script_.lengthSeconds - elapsed_)) + " s";
    else
        countdown_->text = "Ended";
}

void TestAdScreen::Close() {
    if (closed_) return;
    // Set before the callback and the pop, so an OnDisable that follows from either returns at
    // once.
    closed_ = true;
    clicks_.clear();
    RunOnce(script_.onClosed);
    UI::CanvasManager::I()->PopSelf(this, false);
}

// Closed some other way (the stack cleared its layer): the advert still reports its end.
void TestAdScreen::OnDisable() {
    if (closed_) return;
    closed_ = true;
    clicks_.clear();
    RunOnce(script_.onClosed);
}

void TestBanner::Show(bool top, std::function<void()> onClicked) {
    auto* canvas = UI::CanvasManager::I()->UICanvas();
    if (!canvas) return;
    if (!gBanner) gBanner = engine::Resources::Instantiate(TestBanner::kTemplate, canvas->transform());
    if (!gBanner) return;
    auto* rect = engine::ui::RectTransform::Ensure(gBanner.get());
    // Anchors and pivot share this edge: with 1 the banner spans the canvas width and hangs from
    // the top, with 0 it stands on the bottom.
    const float edge = top ? 1.0f : 0.0f;
    rect->anchorMin_ = {0, edge};
    rect->anchorMax_ = {1, edge};
    rect->pivot_ = {0.5f, edge};
    rect->SetAnchoredPosition({0, 0});
    gBanner->SetActive(true);
    gBanner->transform()->SetAsLastSibling();
    if (auto* button = gBanner->GetComponent<engine::ui::Button>()) gBannerClick = button->onClick_.Subscribe(std::move(onClicked));
}

void TestBanner::Hide() {
    gBannerClick.Reset();
    if (gBanner) gBanner->SetActive(false);
}

bool TestBanner::IsShown() { return gBanner && gBanner->activeSelf(); }

}  // namespace Corvane::Sdk
