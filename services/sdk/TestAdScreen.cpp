#include "services/sdk/TestAdScreen.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "menus/UiBuild.h"

#include <cmath>

namespace Corvane::Sdk {
namespace {

using engine::Color;
using engine::Vector2;
using namespace UiBuild;

constexpr Color kBackdrop{0.05f, 0.05f, 0.08f, 0.97f};
constexpr Color kBody{0.16f, 0.2f, 0.34f, 1};
constexpr Color kCloseColour{0.8f, 0.22f, 0.2f, 1};
constexpr Color kBannerColour{0.95f, 0.8f, 0.2f, 1};
constexpr Color kInk{0.08f, 0.08f, 0.1f, 1};

engine::ui::Button* AddButton(engine::ui::Image* image) { return image->gameObject()->AddComponent<engine::ui::Button>(); }

engine::GameObject* BuildScreen(engine::Transform* parent) {
    auto* root = FullScreenRoot("TestAdvert", parent);
    auto* screen = root->AddComponent<TestAdScreen>();
    FullScreenImage("Backdrop", root, kBackdrop);
    auto* body = Panel("Body", root, {0.5f, 0.5f}, {0, -20}, {1500, 760}, kBody, 40);
    screen->BodyButton = AddButton(body);
    screen->Title = Label("Title", body->gameObject(), {0, 120}, {1400, 160}, "", 84, Color::White());
    screen->Countdown = Label("Countdown", body->gameObject(), {0, -110}, {1200, 110}, "", 70, kGold);
    auto* close = Panel("Close", root, {1, 1}, {-150, -90}, {220, 100}, kCloseColour, 50);
    screen->CloseButton = AddButton(close);
    Label("Label", close->gameObject(), {0, 0}, {200, 90}, "Close", 48, Color::White());
    return root;
}

int WholeSecondsLeft(double seconds) { return static_cast<int>(std::ceil(std::max(seconds, 0.0))); }

engine::Ref<engine::GameObject> gBanner;
engine::Subscription gBannerClick;

}  // namespace

void TestAdScreen::RegisterTemplate() { engine::Resources::RegisterTemplate(std::string("UI/") + kIdentifier, BuildScreen); }

void TestAdScreen::Begin(Script script) {
    script_ = std::move(script);
    elapsed_ = 0;
    closed_ = false;
    if (Title) Title->text = script_.title;
    clicks_.clear();
    if (CloseButton) clicks_.push_back(CloseButton->onClick.Subscribe([this] { Close(); }));
    if (BodyButton) clicks_.push_back(BodyButton->onClick.Subscribe([this] { RunOnce(script_.onClicked); }));
    ShowCountdown();
}

void TestAdScreen::RunOnce(std::function<void()>& callback) {
    auto taken = std::move(callback);
    callback = nullptr;
    if (taken) taken();
}

void TestAdScreen::Update() {
    if (closed_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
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
    if (!Countdown) return;
    if (script_.rewardSecond && elapsed_ < *script_.rewardSecond)
        Countdown->text = "Reward in " + std::to_string(WholeSecondsLeft(*script_.rewardSecond - elapsed_)) + " s";
    else if (script_.rewardSecond)
        Countdown->text = "Reward earned";
    else if (elapsed_ < script_.lengthSeconds)
        Countdown->text = "Ends in " + std::to_string(WholeSecondsLeft(script_.lengthSeconds - elapsed_)) + " s";
    else
        Countdown->text = "Ended";
}

void TestAdScreen::Close() {
    if (closed_) return;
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
    if (!gBanner) {
        auto* strip = engine::CreateGameObject("TestBanner", canvas->transform());
        auto* rect = engine::ui::RectTransform::Ensure(strip);
        rect->anchorMin = {0, top ? 1.0f : 0.0f};
        rect->anchorMax = {1, top ? 1.0f : 0.0f};
        rect->pivot = {0.5f, top ? 1.0f : 0.0f};
        rect->sizeDelta = {0, kHeight};
        rect->SetAnchoredPosition({0, 0});
        auto* image = strip->AddComponent<engine::ui::Image>();
        image->color = kBannerColour;
        strip->AddComponent<engine::ui::Button>();
        Label("Label", strip, {0, 0}, {600, kHeight}, "TEST BANNER", 44, kInk);
        gBanner = strip;
    }
    gBanner->SetActive(true);
    gBanner->transform()->SetAsLastSibling();
    gBannerClick = gBanner->GetComponent<engine::ui::Button>()->onClick.Subscribe(std::move(onClicked));
}

void TestBanner::Hide() {
    gBannerClick.Reset();
    if (gBanner) gBanner->SetActive(false);
}

bool TestBanner::IsShown() { return gBanner && gBanner->activeSelf(); }

}  // namespace Corvane::Sdk
