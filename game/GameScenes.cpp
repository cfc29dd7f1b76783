/*
 * Builds the menu scene in code and tells the engine how to make both scenes. RegisterGameScenes
 * installs the templates first and then registers one builder for each scene index. BuildMenuScene
 * creates the camera, one object for each manager and the tutorial canvas; the battle has
 * BuildBattleScene as its builder.
 */
#include "game/GameScenes.h"

#include "battle/BattleForFighters.h"
#include "battle/BattleMenuTemplate.h"
#include "battle/BattleScene.h"
#include "battle/MapTemplates.h"
#include "battle/ResultPopupTemplates.h"
#include "battle/TutorialCanvasTemplate.h"
#include "battle/TutorialManager.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/TimeServer.h"
#include "framework/ui/CanvasManager.h"
#include "game/AudioManager.h"
#include "game/ConfigDataManager.h"
#include "game/GameManager.h"
#include "game/GlobalInfo.h"
#include "fighters/FighterTemplates.h"
#include "menus/DailyTaskManager.h"
#include "menus/MenuTemplates.h"
#include "skills/EffectTemplates.h"
#include "skills/SkillTemplates.h"
#include "services/GameAds.h"
#include "services/GameRemoteConfig.h"
#include "services/PushMessaging.h"
#include "services/TrackingManager.h"

namespace {

// T has to be named at the call, because no argument mentions it: Place<TimeServer> adds that
// component to a new object. The component pointer is dropped, so later code has to find the
// component in another way.
template <typename T>
void Place(const char* name) {
    engine::CreateGameObject(name)->AddComponent<T>();
}

// The menus draw over this camera's clear colour.
void PlaceMenuCamera() {
    auto* go = engine::CreateGameObject("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0, 0, -10});
    go->AddComponent<engine::Camera>()->backgroundColor = {0.06f, 0.06f, 0.1f, 1};
}

// The scene argument stays unnamed because objects are made through CreateGameObject, which is not
// given a scene. Objects are created in the order written, with GlobalInfo ahead of the other
// managers and the tutorial canvas ahead of TutorialManager; keep to that order when adding one.
void BuildMenuScene(engine::Scene&) {
    PlaceMenuCamera();
    Place<GlobalInfo>("GlobalInfo");
    Place<engine::ui::EventSystem>("EventSystem");
    Place<Corvane::MainThreadDispatcher>("MainThreadDispatcher");
    Place<Corvane::TimeServer>("TimeServer");
    Place<ConfigDataManager>("ConfigDataManager");
    Place<Corvane::UI::CanvasManager>("CanvasManager");
    Place<GameTracking>("GameTracking");
    Place<Corvane::Ads::GameAds>("GameAds");
    Place<GameRemoteConfig>("GameRemoteConfig");
    Place<Corvane::BackendService::PushMessaging>("PushMessaging");
    Place<AudioManager>("AudioManager");
    Place<DailyTaskManager>("DailyTaskManager");
    Place<GameManager>("GameManager");
    TutorialCanvasTemplate::Place();
    Place<TutorialManager>("TutorialManager");
}

}  // namespace

// Call this before either scene is loaded by its index. The templates come before the builders, so
// they are in place by the time a builder can run.
void RegisterGameScenes() {
    InstallBattleForFighters();
    RegisterMenuTemplates();
    RegisterEffectTemplates();
    FighterTemplates::Register();
    RegisterSkillTemplates();
    RegisterMapTemplates();
    BattleMenuTemplate::Register();
    ResultPopupTemplates::Register();
    TutorialCanvasTemplate::Register();
    engine::SceneManager::RegisterBuilder(kMenuSceneIndex, "Menu", BuildMenuScene);
    engine::SceneManager::RegisterBuilder(kBattleSceneIndex, "Battle", BuildBattleScene);
}
