/*
 * Runs the game inside a test by owning one application with its scripted input, offscreen picture
 * and UI, and advancing it only when a test ticks. Start builds that bundle, loads the menu scene
 * and ticks until the main menu is open; from then on Find locates elements by name, and taps and
 * keys go in through the scripted source. Restart tears the bundle down, clears the state kept in
 * statics and starts again, while the data folder and the collected errors stay with the driver.
 * Methods that tick or send input need a started run.
 */
#include "support/MenuDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"
#include "engine/platform/ScriptedHttpClient.h"
#include "framework/TimeServer.h"
#include "framework/Utility.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "game/GlobalInfo.h"
#include "menus/GameModeMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuNav.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {
namespace {

using Corvane::UI::CanvasManager;

constexpr engine::PixelSize kScreen{1280, 720};

// Depth first: a child is compared before its own descendants, and the first match wins when names
// repeat. The starting transform itself is never compared.
engine::Transform* FindByName(engine::Transform* under, std::string_view name) {
    if (!under) return nullptr;
    for (engine::Transform* child : under->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

// The state a run of the game leaves behind in the process, as a fresh start has it.
void ForgetRun() {
    Corvane::SaveGameManager::I().ClearRegistries();
    Corvane::Utility::ClearCaches();
    GameData::I().ResetForTests();
    MainMenu::ResetForTests();
    MenuNav::ResetForTests();
    engine::ui::UiTextures::Clear();
}

}  // namespace

// Member order matters: the application is built first, since graphics and input take it in their
// constructors, and the UI comes last because it takes both.
struct MenuDriver::Run {
    Run() : graphics(*app, backend), input(*app, &source), controls(input), ui(graphics, input) {}
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    engine::OffscreenRenderBackend backend{kScreen};
    engine::Graphics graphics;
    engine::ScriptedInputSource source;
    engine::InputSystem input;
    engine::TouchControls controls;
    engine::ui::UiSystem ui;
};

MenuDriver::MenuDriver(const ReturningPlayer& player) {
    // Registered before the save is written, so errors from seeding the profile count too.
    listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
    MainMenu::ResetForTests();
    MenuNav::ResetForTests();
    {
        engine::Application saving;  // the save code runs inside an application
        SaveReturningPlayer(player);
    }
}

MenuDriver::~MenuDriver() {
    // Stopping comes before the check, so errors logged while the game shuts down also fail the
    // test.
    Stop();
    ForgetRun();
    EXPECT_TRUE(errors_.empty()) << "first error: " << (errors_.empty() ? "" : errors_.front());
}

void MenuDriver::UseNetworkTime(std::int64_t unixSeconds) { networkTime_ = unixSeconds; }

void MenuDriver::Launch() {
    run_ = std::make_unique<Run>();
    RegisterGameScenes();
    engine::SceneManager::LoadScene(kMenuSceneIndex);
    // This tests whether a time was set, not its value, so a time of 0 is still answered.
    if (!networkTime_ || !Corvane::TimeServer::I()) return;
    auto client = std::make_shared<engine::ScriptedHttpClient>();
    // The first service of the game environment's hosts.
    client->Answer("http://127.0.0.1:9/api/ip", 200, "{\"unixtime\": " + std::to_string(*networkTime_) + "}");
    Corvane::TimeServer::I()->UseHttpClient(client);
}

// Does nothing without a run, so the destructor can call it whether or not the game was started.
void MenuDriver::Stop() {
    if (!run_) return;
    run_->app->NotifyQuit();
    // The subsystems hold the application; they go first.
    std::unique_ptr<engine::Application> app = std::move(run_->app);
    run_.reset();
    app.reset();
}

bool MenuDriver::Start() {
    Launch();
    // Up to 1200 frames, 20 seconds of game time at kStep, for the game to initialise; the menu
    // then gets its own 600.
    for (int i = 0; i < kWaitFrames * 2 && !GameManager::I()->IsInited(); ++i) Tick();
    return GameManager::I()->IsInited() && WaitOpen(GlobalInfo::UIMenuMain);
}

bool MenuDriver::Restart() {
    Stop();
    ForgetRun();
    return Start();
}

// References from here and from Input end with the run: fetch them again after Restart.
engine::Application& MenuDriver::App() { return *run_->app; }
engine::ScriptedInputSource& MenuDriver::Input() { return run_->source; }

void MenuDriver::Tick(int frames) {
    for (int i = 0; i < frames; ++i) run_->app->Tick(kStep);
}

void MenuDriver::TickSeconds(float seconds) {
    constexpr float kCoarseStep = 0.25f;
    // Rounds up to whole steps: 0.6 seconds takes three frames and passes 0.75.
    for (float passed = 0; passed < seconds; passed += kCoarseStep) run_->app->Tick(kCoarseStep);
}

// A menu that is already open costs no frame, and one that opens on the last frame still counts.
bool MenuDriver::WaitOpen(const std::string& id, int maxFrames) {
    for (int i = 0; i < maxFrames && !CanvasManager::I()->IsOpen(id); ++i) Tick();
    return CanvasManager::I()->IsOpen(id);
}

engine::GameObject* MenuDriver::Find(std::string_view path) const {
    // The last slash splits the path, because identifiers may contain slashes:
    // "Popup/SettingPopup/BackButton" gives the menu "Popup/SettingPopup" and the element
    // "BackButton".
    std::size_t cut = path.rfind('/');
    std::string id(path.substr(0, cut == std::string_view::npos ? 0 : cut));
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    Corvane::UI::BaseUIMenu* menu = CanvasManager::I()->IsSpecificUIShown(id);
    engine::Transform* element = menu ? FindByName(menu->transform(), name) : nullptr;
    return element ? element->gameObject() : nullptr;
}

bool MenuDriver::Tap(std::string_view path) {
    engine::GameObject* element = Find(path);
    if (!element || !element->activeInHierarchy()) {
        ADD_FAILURE() << "nothing to tap at " << path;
        return false;
    }
    // Measured once, before the press, so the release lands on the same point even if the element
    // moves in between.
    engine::Vector2 at = engine::ui::RectTransform::Ensure(element)->WorldRect().center();
    run_->source.PointerDown(engine::kMousePointerId, at);
    Tick();
    run_->source.PointerUp(engine::kMousePointerId, at);
    Tick();
    return true;
}

bool MenuDriver::ChooseMode(GameMode mode) {
    if (!Tap("MainMenu/StartButton") || !WaitOpen(GlobalInfo::UIMenuGameMode)) return false;
    auto* modes = dynamic_cast<GameModeMenu*>(CanvasManager::I()->IsSpecificUIShown(GlobalInfo::UIMenuGameMode));
    // Checked first because at() below throws for a mode without a button.
    if (!modes || !modes->mModeUIIndex.contains(mode)) {
        ADD_FAILURE() << "the game modes offer no mode " << static_cast<int>(mode);
        return false;
    }
    return Tap("GameModeMenu/ModeButton" + std::to_string(modes->mModeUIIndex.at(mode))) && Tap("GameModeMenu/NextButton");
}

void MenuDriver::Back() {
    run_->source.KeyDown(engine::KeyCode::Escape);
    // The tick between press and release gives the game a frame in which the key is down.
    Tick();
    run_->source.KeyUp(engine::KeyCode::Escape);
    Tick();
}

bool MenuDriver::Screenshot(const std::string& file) {
    return run_->backend.SavePng(std::filesystem::path(::testing::TempDir()) / file);
}

}  // namespace testsupport
