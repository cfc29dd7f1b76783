/*
 * Fetches the two hit records at the start and offers derived moves two ways to shift the owner.
 * PlaceFighter jumps at once after a wall check, while MoveOwnerAlong queues tweens on the
 * transform and has the physics controller refresh its collision on each update. Spawning asks
 * KnownTemplate first, so an unknown prefab gives nothing instead of reaching the spawner. The
 * tween sequence is held in moveSeq so that it can be stopped when the skill is destroyed.
 */
#include "skills/ScriptedMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "fighters/BaseCharacter.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"

#include <cmath>
#include <set>
#include <utility>

void ScriptedMove::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    hitData = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_0);
    hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_MOVE_1);
}

void ScriptedMove::PlaceFighter(BaseCharacter* fighter, engine::Vector3 to) {
    if (!fighter) return;
    engine::Vector3 from = fighter->transform()->position();
    FighterPhysicController* physics = fighter->physicHandler.get();
    engine::CapsuleCollider2D* capsule = physics ? physics->PhysicCollider() : nullptr;
    float dx = to.x - from.x;
    if (dx != 0 && capsule) {
        engine::Bounds body = capsule->bounds();
        float halfWidth = body.extents().x;
        float side = dx > 0 ? 1.0f : -1.0f;
        // The ray is longer than the move by half the body's width, to find walls that only the
        // leading side would touch. Going from 0 to 100 with half-width 10 and a wall face at 105,
        // it reaches 110, hits, and the target becomes 95.
        auto wall = engine::Physics2D::Raycast({from.x, body.center.y}, {side, 0}, std::fabs(dx) + halfWidth,
                                               engine::LayerMask::GetMask({"WALL"}));
        if (wall) {
            engine::Bounds b = wall.collider->bounds();
            to.x = side > 0 ? b.min().x - halfWidth : b.max().x + halfWidth;
        }
    }
    if (physics)
        physics->Teleport({to.x, to.y});
    else
        fighter->transform()->SetPosition(to);
}

float ScriptedMove::StandingY(const BaseCharacter* fighter) {
    FighterPhysicController* physics = fighter ? fighter->physicHandler.get() : nullptr;
    engine::CapsuleCollider2D* capsule = physics ? physics->PhysicCollider() : nullptr;
    if (!capsule) return 0;
    // The distance from the capsule's bottom up to the root, which does not depend on the fighter
    // being on the ground now. A root at 50 with the bottom at 10 gives 40, so a ground line at 5
    // returns 45.
    float feet = fighter->transform()->position().y - capsule->bounds().min().y;
    return physics->GroundYPos() + feet;
}

bool ScriptedMove::KnownTemplate(const std::string& prefab) {
    if (prefab.empty()) return false;
    if (engine::Resources::HasTemplate(prefab)) return true;
    if (FirstReportOfMissing(prefab)) engine::Log::Warning("Scripted move without the template it spawns: \"{}\"", prefab);
    return false;
}

BaseSkill* ScriptedMove::SpawnRecord(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const {
    return KnownTemplate(prefab) ? SpawnSkill(prefab, at, right) : nullptr;
}

void ScriptedMove::SpawnVisual(const std::string& prefab, engine::Vector3 at, engine::Vector2 right) const {
    BaseCharacter* fighter = owner();
    FighterEffectSpam* effects = fighter ? fighter->effectSpam.get() : nullptr;
    // The spawner is checked first, so a skill without an owner or effects logs no missing
    // template.
    if (!effects || !KnownTemplate(prefab)) return;
    if (engine::Transform* look = effects->SpawnPrefab(prefab)) {
        look->SetPosition(at);
        FaceAlong(look, right);
    }
}

void ScriptedMove::MoveOwnerAlong(const std::vector<SequenceMoveData>& steps, std::function<void(int)> onStep) {
    BaseCharacter* fighter = owner();
    if (steps.empty() || !fighter) return;
    engine::Transform* body = fighter->transform();
    moveSeq = engine::tween::Sequence();
    moveSeq.SetTarget(gameObject());
    engine::Vector3 end = body->position();
    // The update callback goes through this reference, so it does nothing once the fighter is
    // gone.
    engine::Ref<BaseCharacter> mover(fighter);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each tween takes an absolute target, so the offsets are summed from the position at the
        // time of the call: from x 10, offsets of 20 and -5 stop at 30 and then 25.
        end += steps[i].MoveOffset;
        auto move = engine::tween::Move(body, end, steps[i].MoveTime);
        if (steps[i].DelayTime > 0) move.SetDelay(steps[i].DelayTime);
        move.OnUpdate([mover] {
            if (BaseCharacter* f = mover.get(); f && f->physicHandler) f->physicHandler->ForceUpdateCollision();
        });
        if (onStep) move.OnComplete([onStep, i] { onStep(static_cast<int>(i)); });
        moveSeq.Append(move);
    }
}

void ScriptedMove::StopOwnerMoves() {
    if (moveSeq.IsActive()) moveSeq.Kill();
    moveSeq = {};
}

void ScriptedMove::OnDestroy() {
    StopOwnerMoves();
    BaseSkill::OnDestroy();
}
