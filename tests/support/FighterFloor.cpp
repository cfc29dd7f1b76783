/*
 * Stands two fighters on a walled strip of ground and plays the player's side through scripted
 * touches. Start builds the map, makes both fighters from their templates, hands each its own and
 * the opposing BattleInformation, and ticks the application so that they land before the fight
 * begins. The touch methods only move fingers on the scripted source and lay out areas on the
 * controls, so a test has to tick the application before a fighter can react.
 */
#include "support/FighterFloor.h"

#include "battle/BattleManager.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "fighters/FighterTemplates.h"
#include "game/GameData.h"

#include <algorithm>

namespace testsupport {
namespace {

using engine::Vector2;

void AddBlock(engine::Application& app, const char* name, const char* layer, Vector2 centre, Vector2 size) {
    engine::GameObject* block = app.CreateGameObject(name);
    block->SetLayer(engine::LayerMask::NameToLayer(layer));
    block->transform()->SetPosition({centre.x, centre.y, 0});
    block->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

HitData TestHit(HitDataIndexName index) {
    HitData hit;
    hit.index = index;
    hit.hitType = HitType::Normal;
    hit.hitDirection = HitDirection::Horizontal;
    hit.dame = 10;
    hit.hitSound = SoundIndex::HIT_1;
    hit.pushVector = {40, 0};
    hit.friction = 8;
    hit.stunTime = 0.4f;
    hit.moveTime = 0.15f;
    hit.canCounter = index != HitDataIndexName::COUNTER && index != HitDataIndexName::COUNTER_ATK;
    return hit;
}

}  // namespace

// A fresh profile past its first match: the computer's fighters take no first-match easing.
FighterFloor::FighterFloor(engine::Application& app) : floorApp(app) {
    GameData::I().ResetForTests();
    GameData::I().StartBattle();
    GameData::I().StartBattle();
}
FighterFloor::~FighterFloor() = default;

std::shared_ptr<CharacterInfo> FighterFloor::TestLevel() {
    auto level = std::make_shared<CharacterInfo>();
    level->name = "TestFighter";
    level->animatorController = "Skeletons/Fighter";
    level->maxHP = 1000;
    level->maxKI = 100;
    level->moveSpd = {60, 0};
    // The animation names count from one while the array counts from zero: index 0 gets
    // basic_attack_01 and index 3 gets basic_attack_04.
    for (std::size_t i = 0; i < level->atkData.size(); ++i) {
        level->atkData[i] = AtkStateData{180, SoundIndex::ATK_1, 750, 0.12f, 0.44f, 0.16f};
        level->ComboAtkAnim[i] = "basic_attack_0" + std::to_string(i + 1);
    }
    level->counterStateData.endTime = 0.6f;
    level->counterStateData.counterTime = 0.45f;
    level->chargeEnergyData = ChargeEnergyData{40, 0.3f, 1};
    level->normalMoveData.endTime = 0.9f;
    level->normalMoveData.kiCost = 15;
    level->superMoveData.EndTime = 1;
    level->ultimateMoveData.endTime = 2;
    level->ultimateMoveData.kiCost = 50;
    // The loop starts at 1, so the first name gets no hit definition and the hit with index 3 is
    // the third one pushed.
    for (std::size_t i = 1; i < kHitDataIndexNames.size(); ++i) level->hitDataList.push_back(TestHit(static_cast<HitDataIndexName>(i)));
    return level;
}

BaseCharacter::Levels FighterFloor::ShippedLevels(const std::vector<std::string>& names) {
    BaseCharacter::Levels levels;
    for (const auto& name : names) levels.push_back(engine::Resources::Load<CharacterInfo>("CharacterInfo/" + name));
    return levels;
}

void FighterFloor::BuildMap() {
    AddBlock(floorApp, "bottom", "MAP", {0, -10}, {1000, 20});
    // Positions are centres, so an edge lies half a size away: the ground's top is -10 + 10 = 0,
    // and the left wall, centred at -160 and 20 wide, has its right face at -150.
    AddBlock(floorApp, "left", "WALL", {kLeftWall - 10, 100}, {20, 400});
    AddBlock(floorApp, "right", "WALL", {kRightWall + 10, 100}, {20, 400});
}

void FighterFloor::Start(BaseCharacter::Levels playerLevels, BaseCharacter::Levels npcLevels, float playerX, float npcX,
                      bool startFight) {
    BuildMap();
    FighterTemplates::Register();
    BattleManager::I()->PlayerInfo = playerInfo;
    BattleManager::I()->NPCInfo = npcInfo;
    // Both sides exist before either is set up, so each finds its opponent.
    engine::GameObject* p = engine::Resources::Instantiate(FighterTemplates::Player);
    engine::GameObject* n = engine::Resources::Instantiate(FighterTemplates::Npc);
    p->transform()->SetPosition({playerX, kStandY, 0});
    n->transform()->SetPosition({npcX, kStandY, 0});
    player = p->GetComponent<BaseCharacter>();
    npc = n->GetComponent<BaseCharacter>();
    playerInfo->CharacterList = {player};
    npcInfo->CharacterList = {npc};
    player->InitFighter(0, playerInfo, npcInfo, std::move(playerLevels));
    npc->InitFighter(1, npcInfo, playerInfo, std::move(npcLevels));
    // Two frames: the fighters land on the ground line.
    floorApp.Tick(2, kFrameStep);
    if (startFight) {
        player->StartFight();
        npc->StartFight();
    }
}

Vector2 FighterFloor::ButtonCentre(std::string_view button) const {
    // The first button lands at x = 1080 and the second at 1160, while the stick's circle ends at
    // x = 300, so a button press never starts on the stick.
    return {1000 + 80 * static_cast<float>(ButtonPointer(button)), 200};
}

// The number is the button's place in the list counted from one, which lets several buttons be
// held at once by different fingers. A name that is not in the list gets one more than the last
// button's number.
std::int64_t FighterFloor::ButtonPointer(std::string_view button) const {
    const auto& names = engine::TouchControls::ButtonNames();
    return std::find(names.begin(), names.end(), button) - names.begin() + 1;
}

void FighterFloor::Tap(std::string_view button) {
    Hold(button);
    Release(button);
}

void FighterFloor::Hold(std::string_view button) {
    Vector2 at = ButtonCentre(button);
    controls.SetButtonArea(button, engine::ScreenArea::Rectangle(at, {60, 60}));
    source.PointerDown(ButtonPointer(button), at);
}

void FighterFloor::Release(std::string_view button) { source.PointerUp(ButtonPointer(button), ButtonCentre(button)); }

void FighterFloor::Stick(Vector2 direction) {
    constexpr std::int64_t kStickPointer = 100;
    controls.SetStickArea(kStickCentre, kStickRadius);
    Vector2 at = kStickCentre + direction * kStickRadius;
    // The finger goes down at the centre once and later calls only drag it: a direction of (0.5,
    // 0) moves it to (250, 200).
    if (!stickDown_) source.PointerDown(kStickPointer, kStickCentre);
    source.PointerMove(kStickPointer, at);
    stickDown_ = true;
}

void FighterFloor::ReleaseStick() {
    // The 100 is Stick's kStickPointer, which is local to that method, so both must change
    // together.
    if (stickDown_) source.PointerUp(100, kStickCentre);
    stickDown_ = false;
}

}  // namespace testsupport
