/*
 * Prepares the floor, the brain and the fighters' places for the tests of the computer fighter.
 * The game mode and tutorial flag are global and outlive a test, so the destructor puts them back.
 */
#include "AIFloor.h"

#include "battle/TutorialManager.h"
#include "game/GameData.h"

namespace aitest {

ConfigAIRecord AIFloor::QuietLevel() {
    ConfigAIRecord r;
    r.id = 1;
    r.melee_range = kMelee;
    r.defend_move_range = kMelee;
    r.strong_atk_range = kStrong;
    return r;
}

AIFloor::AIFloor() { GameData::I().SetCurrentGameMode(GameMode::VERSUS); }

AIFloor::~AIFloor() {
    GameData::I().SetCurrentGameMode(GameMode::VERSUS);
    TutorialManager::OnTutorial = false;
}

void AIFloor::StartWith(const ConfigAIRecord& level) {
    Start();
    Brain().SetLevel(level);
}

void AIFloor::Reset(const ConfigAIRecord& level) {
    // A delayed step left over from the last case would otherwise fire in the next one.
    Brain().StopAllRoutines();
    Brain().isChangingState = false;
    Brain().SetLevel(level);
    Brain().CompleteTask();
    Brain().mDelayThink = -1;
    player->ChangeState(player->idleState);
    npc->ChangeState(npc->idleState);
}

void AIFloor::PlaceAt(float distance) {
    player->physicHandler->Teleport({0, kStandY});
    npc->physicHandler->Teleport({distance, kStandY});
}

void AIFloor::ActOn(TaskIndex task) {
    Brain().currentTask = task;
    // Zero means the delay has run out; the -1 set by Reset means none is running.
    Brain().mDelayThink = 0;
}

// Looks only after each tick, so the smallest result is 1; -1 means the frames ran out.
int AIFloor::TicksUntil(const BaseCharacter* fighter, const BasicState* state, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
        Tick();
        if (fighter->currentState == state) return i;
    }
    return -1;
}

}  // namespace aitest
