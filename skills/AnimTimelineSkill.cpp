/*
 * Steps through a list of timed animations as a coroutine started with the skill, calling the
 * subclass's handlers around each step. Helpers place the owner beside the opponent and probe for
 * a victim in front.
 */
#include "skills/AnimTimelineSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "fighters/BaseCharacter.h"
#include "fighters/HitboxArea.h"

void AnimTimelineSkill::StartSkill(BaseCharacter* owner) {
    ScriptedMove::StartSkill(owner);
    StartRoutine(CRUpdateSkill());
}

engine::Routine AnimTimelineSkill::CRUpdateSkill() {
    for (std::size_t i = 0; i < AnimPlayList.size(); ++i) {
        float delay = AnimPlayList[i].DelayTime;
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        int id = static_cast<int>(i);
        OnAnimBegin(id);
        // Looked up after OnAnimBegin, so a name or play time the handler changes still counts for
        // this step.
        const SequenceAnimData& step = AnimPlayList[i];
        if (BaseCharacter* fighter = owner(); fighter && PlaysStepAnimation(step)) fighter->PlayAnimation(step.AnimName, false, false);
        float play = step.PlayTime;
        if (play > 0) co_await engine::WaitForSeconds{play};
        OnAnimComplete(id);
    }
}

void AnimTimelineSkill::TeleportBeside(bool towardMiddle) const {
    BaseCharacter* fighter = owner();
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    if (!opponent) return;
    engine::Vector3 them = opponent->transform()->position();
    engine::Camera* view = engine::Camera::main();
    // With the opponent at x 10, the camera at 0 and an offset of 14, toward the middle gives x -4
    // and away gives 24. Without a camera the middle counts as being on the left.
    bool middleIsRight = view && view->transform()->position().x > them.x;
    float side = middleIsRight == towardMiddle ? 1.0f : -1.0f;
    PlaceOwner({them.x + side * EnemyOffset, fighter->transform()->position().y, them.z});
}

BaseCharacter* AnimTimelineSkill::RayAtOpponent(engine::Vector3& point) const {
    BaseCharacter* fighter = owner();
    if (!fighter) return nullptr;
    engine::Vector2 direction = fighter->GetOpDirection();
    if (direction.x == 0 && direction.y == 0) direction = fighter->GetAtkDirection();
    engine::Vector2 from(fighter->transform()->position());
    auto hit = engine::Physics2D::Raycast(from, direction, EnemyOffset + 15, fighter->opMask);
    // Only the first collider on the ray counts: if it is not a hurt area the result is null and
    // `point` stays untouched.
    auto* area = hit ? hit.collider->gameObject()->GetComponent<HitboxArea>() : nullptr;
    if (!area || !area->parent.get()) return nullptr;
    point = {hit.point.x + 2 * direction.x, hit.point.y + 2 * direction.y, 0};
    return area->parent.get();
}
