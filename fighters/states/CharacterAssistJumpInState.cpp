/*
 * Places an arriving partner, shows it and counts a short animation down before handing over to
 * the null state. The position is worked out once, on entry, so the partner does not follow an
 * active fighter that moves on.
 */
#include "fighters/states/CharacterAssistJumpInState.h"

#include "engine/core/Transform.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/BattleInformation.h"
#include "fighters/FighterBattle.h"
#include "fighters/states/NullState.h"

engine::Vector3 CharacterAssistJumpInState::ArrivalPosition() const {
    engine::Vector3 own = _parent->transform()->position();
    BattleInformation* team = _parent->BattleInfo();
    BaseCharacter* active = team ? team->CurrentCharacter() : nullptr;
    if (!active) return own;
    engine::Vector3 activePosition = active->transform()->position();
    if (active->HP() <= 0) {
        float cameraX = FighterBattle::Current().CameraPosition().x;
        BaseCharacter* opponent = _parent->Opponent();
        // A missing opponent counts as not being on the right, which picks the right edge.
        bool opponentRight = opponent && opponent->transform()->position().x > cameraX;
        float edge = opponentRight ? FighterBattle::Current().CameraLeft() : FighterBattle::Current().CameraRight();
        // The edge is added as an offset from the camera centre: with the centre at 4 and a left
        // edge of -6, the partner lands at 4 + 0.5 * -6 = 1.
        return {cameraX + 0.5f * edge, activePosition.y, activePosition.z};
    }
    if (active != _parent) return activePosition;
    BaseCharacter* last = team->LastCharacter();
    return last ? last->transform()->position() : own;
}

void CharacterAssistJumpInState::EnterState() {
    // Moved before being shown, so it does not appear at its old place.
    _parent->transform()->SetPosition(ArrivalPosition());
    _parent->ShowCharacter();
    Play(AnimationIndex::TELEPORT_SHOW, false);
    PlaySound(SoundIndex::TELEPORT);
    _animTime = kShowTime;
    _parent->ForceFacingEnemy();
}

void CharacterAssistJumpInState::ExcuseState() { _animTime -= FrameTime(); }

void CharacterAssistJumpInState::CheckNextState() {
    // The null state hands over to the next queued state.
    if (_animTime <= 0) ChangeState(_parent->nullState);
}
