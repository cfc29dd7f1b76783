#include "battle/BattleScene.h"

#include "battle/BattleCamera.h"
#include "battle/BattleManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "fighters/CharacterIndicator.h"
#include "skills/CameraShake.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr float kRigZ = -30;
// Above the menu scene's camera, which stays loaded underneath: the battle's view is drawn last and is the
// main camera while the battle lasts.
constexpr float kBattleCameraDepth = 1;
constexpr Color kClearColor{0.05f, 0.05f, 0.08f, 1};
// Wider and taller than the widest zoom on any screen shape, and big enough to cover a shake.
constexpr float kOverlayWidth = 2000;
constexpr float kOverlayHeight = 600;
constexpr float kOverlayZ = 5;  // in front of the world, behind the camera
constexpr int kBlackOrder = 1000;
constexpr int kFlashOrder = 1001;
constexpr Vector3 kIndicatorOffset{0, 30, 0};  // over the fighter's head
constexpr float kIndicatorSize = 6;
constexpr int kIndicatorOrder = 900;

engine::SpriteRenderer* FullScreenOverlay(const char* name, engine::Transform* rig, Color color, int order) {
    engine::GameObject* object = engine::CreateGameObject(name, rig);
    object->transform()->SetLocalPosition({0, 0, kOverlayZ});
    object->transform()->SetLocalScale({kOverlayWidth, kOverlayHeight, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto texture = engine::Texture::Create(1, 1, {engine::Color32{255, 255, 255, 255}});
    renderer->sprite = engine::Sprite::Create(std::move(texture), {0.5f, 0.5f}, 1);
    renderer->SetColor({color.r, color.g, color.b, 0});
    renderer->SetSortingLayerName(std::string(engine::SortingLayer::layers().back()));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Rig (moved by the battle camera) -> shake -> main camera; the overlays hang on the rig.
void BuildCameraRig() {
    engine::GameObject* rig = engine::CreateGameObject("BattleCamera");
    rig->transform()->SetPosition({0, 0, kRigZ});
    auto* battleCamera = rig->AddComponent<BattleCamera>();

    engine::GameObject* shake = engine::CreateGameObject("CameraShake", rig->transform());
    shake->AddComponent<CameraShake>();
    engine::GameObject* view = engine::CreateGameObject("Main Camera", shake->transform());
    view->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographicSize = battleCamera->MinCameraOrthographicSize;
    camera->depth = kBattleCameraDepth;
    camera->backgroundColor = kClearColor;

    battleCamera->BlackFX = FullScreenOverlay("BlackFX", rig->transform(), Color::Black(), kBlackOrder);
    battleCamera->FlashFX = FullScreenOverlay("FlashFX", rig->transform(), Color::White(), kFlashOrder);
}

// A downward triangle in the side's colour; hidden until a mirror match hands it a fighter.
CharacterIndicator* BuildIndicator(const char* name, Color color) {
    engine::GameObject* object = engine::CreateGameObject(name);
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->kind_ = engine::ShapeKind::Polygon;
    shape->points_ = {{-kIndicatorSize / 2, kIndicatorSize}, {kIndicatorSize / 2, kIndicatorSize}, {0, 0}};
    shape->SetColor(color);
    shape->SetSortingOrder(kIndicatorOrder);
    auto* indicator = object->AddComponent<CharacterIndicator>();
    indicator->offset = kIndicatorOffset;
    object->SetActive(false);
    return indicator;
}

}  // namespace

void BuildBattleScene(engine::Scene&) {
    auto* manager = engine::CreateGameObject("BattleManager")->AddComponent<BattleManager>();
    BuildCameraRig();
    manager->P1Indicator = BuildIndicator("P1Indicator", {0.25f, 0.6f, 1, 1});
    manager->P2Indicator = BuildIndicator("P2Indicator", {1, 0.3f, 0.25f, 1});
}
