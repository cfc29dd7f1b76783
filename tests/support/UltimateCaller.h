#pragma once
// Has both sides of a whole match fire their ultimate moves now and then, as a player would call them: at most
// every few seconds, a fighter that stands idle or walks while its opponent reels from a hit gets a full KI pool
// and enters its ultimate. A match then shows the special moves its rosters carry, whatever the pilot and the
// AI choose.

#include "battle/BattleManager.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/states/CharacterUltimateSkillState.h"

namespace testsupport {

class UltimateCaller {
public:
    static constexpr int kEveryFrames = 150;

    // Once per frame.
    void Step() {
        ++frame_;
        if (!BattleManager::IsInstanceValid()) return;
        BattleManager* battle = BattleManager::I();
        BattleInformation* sides[] = {battle->PlayerInfo.get(), battle->NPCInfo.get()};
        for (int i = 0; i < 2; ++i) {
            BaseCharacter* fighter = sides[i] ? sides[i]->CurrentCharacter() : nullptr;
            if (fighter && frame_ - lastCall_[i] >= kEveryFrames && Call(fighter)) lastCall_[i] = frame_;
        }
    }

private:
    static bool Call(BaseCharacter* fighter) {
        StateID state = fighter->stateID();
        BaseCharacter* opponent = fighter->Opponent();
        StateID theirs = opponent ? opponent->stateID() : StateID::NullStateID;
        bool reeling = theirs == StateID::HitNormalStateID || theirs == StateID::HitHardStateID;
        if (fighter->isDead() || !reeling || (state != StateID::IdleStateID && state != StateID::MoveStateID)) return false;
        fighter->SetKI(fighter->maxKI());
        if (!fighter->ultimateSkillState->CanEnterState()) return false;
        fighter->ChangeState(fighter->ultimateSkillState);
        return true;
    }

    int frame_ = 0;
    int lastCall_[2] = {-kEveryFrames, -kEveryFrames};
};

}  // namespace testsupport
