#pragma once
// A headless battle floor: ground and two walls, the player's and the computer's fighter from the fighter
// templates facing each other, scripted touch input for the player's fighter and a scripted input record for
// the computer's, and readers for state, HP, KI and position. Every state class is included, so tests can
// put a fighter into any of its states.

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/TouchControls.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/CharacterInfo.h"
#include "fighters/Controller.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CharacterAssistJumpInState.h"
#include "fighters/states/CharacterAssistJumpOutState.h"
#include "fighters/states/CharacterAtkComboState.h"
#include "fighters/states/CharacterBlockState.h"
#include "fighters/states/CharacterChargeEnergyState.h"
#include "fighters/states/CharacterCounterState.h"
#include "fighters/states/CharacterDashState.h"
#include "fighters/states/CharacterDeadState.h"
#include "fighters/states/CharacterHitHardState.h"
#include "fighters/states/CharacterHitNormalState.h"
#include "fighters/states/CharacterIdleState.h"
#include "fighters/states/CharacterMoveState.h"
#include "fighters/states/CharacterNormalSkillState.h"
#include "fighters/states/CharacterSuperSkillState.h"
#include "fighters/states/CharacterTeleportState.h"
#include "fighters/states/CharacterUltimateSkillState.h"
#include "fighters/states/CharacterWinState.h"
#include "fighters/states/NullState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class FighterFloor {
public:
    // A definition with plain numbers: 1000 HP, 100 KI, walking 60, the shipped rig, four combo steps and a
    // hit definition for every index (Normal, 10 damage, counterable, except the counter's own hits).
    static std::shared_ptr<CharacterInfo> TestLevel();
    // The shipped definitions by name, e.g. {"Aren_1", "Aren_2"}.
    static BaseCharacter::Levels ShippedLevels(const std::vector<std::string>& names);

    static constexpr float kFrameStep = 1.0f / 60.0f;
    static constexpr float kLeftWall = -150;   // the left wall's right face
    static constexpr float kRightWall = 150;   // the right wall's left face
    static constexpr float kStandY = 17;       // a fighter's root standing on the ground line y = 0
    static constexpr engine::Vector2 kStickCentre{200, 200};
    static constexpr float kStickRadius = 100;

    explicit FighterFloor(engine::Application& app);
    ~FighterFloor();
    FighterFloor(const FighterFloor&) = delete;
    FighterFloor& operator=(const FighterFloor&) = delete;

    // Builds the floor and both fighters, sets them up and starts the fight.
    void Start(BaseCharacter::Levels playerLevels = {TestLevel()}, BaseCharacter::Levels npcLevels = {TestLevel()},
               float playerX = -30, float npcX = 30, bool startFight = true);

    // The player's touch controls: a tap goes down and up within the next frame.
    void Tap(std::string_view button);
    void Hold(std::string_view button);
    void Release(std::string_view button);
    // Any deflection; full deflection at length 1.
    void Stick(engine::Vector2 direction);
    void ReleaseStick();

    // Ground "bottom" with its top at y = 0 (layer "MAP") and the walls "left" and "right" (layer "WALL").
    void BuildMap();

    Controller& NpcInput() { return *npc->inputCtr; }

    static StateID State(const BaseCharacter* f) { return f->stateID(); }
    static int HP(const BaseCharacter* f) { return f->HP(); }
    static float KI(const BaseCharacter* f) { return f->KI(); }
    static engine::Vector3 Position(const BaseCharacter* f) { return f->transform()->position(); }

    engine::Application& floorApp;
    engine::ScriptedInputSource source;
    engine::InputSystem input{floorApp, &source};
    engine::TouchControls controls{input};
    std::shared_ptr<BattleInformation> playerInfo = std::make_shared<BattleInformation>();
    std::shared_ptr<BattleInformation> npcInfo = std::make_shared<BattleInformation>();
    BaseCharacter* player = nullptr;
    BaseCharacter* npc = nullptr;

private:
    engine::Vector2 ButtonCentre(std::string_view button) const;
    std::int64_t ButtonPointer(std::string_view button) const;
    bool stickDown_ = false;
};

}  // namespace testsupport
