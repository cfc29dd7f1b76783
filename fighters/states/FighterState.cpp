/*
 * Carries out the shared actions of a state by reaching through the owning fighter to its parts,
 * each looked up at the moment of the call. Sounds, after-image, collider and pushes do nothing
 * when their part is missing, so states can call them unchecked; the fighter pointer itself must
 * be valid. Spawning runs as a chain: a template is created, placed and turned, its skill
 * component is found, and only then is the skill started. A null from an early link passes quietly
 * through the later ones.
 */
#include "fighters/states/FighterState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "fighters/AnimationIndex.h"
#include "fighters/BaseCharacter.h"
#include "fighters/Controller.h"
#include "fighters/FighterEffectSpam.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/GhostEffectSkeleton.h"
#include "fighters/SpawnRecords.h"
#include "framework/anim/CVSkeletonAnimator.h"
#include "game/AudioHandle.h"
#include "skills/BaseSkill.h"

#include <cmath>
#include <numbers>

float FighterState::FrameTime() { return engine::Time::deltaTime(); }

const Controller& FighterState::Input() const {
    // One idle record shared by all fighters; being static, it keeps the returned reference valid
    // after the call.
    static const Controller kNoInput;
    return _parent->inputCtr ? *_parent->inputCtr : kNoInput;
}

FighterPhysicController* FighterState::Physics() const { return _parent->physicHandler.get(); }

bool FighterState::IsGrounded() const {
    FighterPhysicController* physics = Physics();
    return physics && physics->IsGrounded();
}

CharacterInfo* FighterState::Level() const { return _parent->currentPowerData(); }

void FighterState::PlaySound(SoundIndex sound) const {
    if (AudioHandle* audio = _parent->audioHandle.get()) audio->PlaySound(sound);
}

void FighterState::Play(int animHash, bool loop) const { _parent->PlayAnimation(animHash, loop, false); }

void FighterState::Play(std::string_view animName, bool loop) const { _parent->PlayAnimation(animName, loop, false); }

bool FighterState::IsPlaying(std::string_view animName) const {
    // A fighter whose animator is of another kind, or has no skeleton or state yet, counts as not
    // playing.
    auto* skeletonAnimator = dynamic_cast<Corvane::Anim::CVSkeletonAnimator*>(_parent->Animator());
    if (!skeletonAnimator || !skeletonAnimator->SkeletionAni()) return false;
    const engine::skeleton::AnimationState* state = skeletonAnimator->SkeletionAni()->state();
    if (!state) return false;
    // Only track 0 is examined, and it has no current entry when nothing plays there.
    auto current = state->GetCurrent(0);
    return current && current->GetAnimation().name == animName;
}

void FighterState::PlayStandOrJump() const {
    FighterPhysicController* physics = Physics();
    if (!physics) return;
    bool grounded = physics->IsGrounded();
    bool landed = physics->BecameGroundedThisFrame();
    float riseSpeed = physics->OnAirMovement().y;
    // The rise speed is compared with exactly 0, so a falling fighter (say -3) keeps the animation
    // it has.
    if (grounded || landed || riseSpeed == 0) Play(AnimationIndex::IDLE, true);
    // The landing frame passes this line, so a fighter already rising again on that frame goes
    // from idle to the jump.
    if (grounded && !landed) return;
    // Without the name checks the jump would restart from its first frame on each call while
    // rising.
    if (riseSpeed > 0 && !IsPlaying("jump_female") && !IsPlaying("jump_male")) {
        const CharacterInfo* level = Level();
        bool female = level && level->isFemale;
        Play(female ? AnimationIndex::JUMP_FEMALE : AnimationIndex::JUMP_MALE, false);
    }
}

void FighterState::RunGhost() const {
    const CharacterInfo* level = Level();
    if (GhostEffectSkeleton* ghost = _parent->ghostEffect.get(); ghost && level) ghost->RunGhostFx(level->ghostColor);
}

void FighterState::StopGhost() const {
    if (GhostEffectSkeleton* ghost = _parent->ghostEffect.get()) ghost->StopGhostFx();
}

void FighterState::SetGhostOrder(int order) const {
    if (GhostEffectSkeleton* ghost = _parent->ghostEffect.get()) ghost->SetSprSortingOrder(order);
}

void FighterState::ChangeState(BasicState* next) const { _parent->ChangeState(next); }

void FighterState::SetBodyCollider(bool enabled) const {
    if (engine::Collider2D* body = _parent->bodyCollider()) body->SetEnabled(enabled);
}

void FighterState::PushStep(engine::Vector2 direction, engine::Vector2 speed) const {
    // The direction scales only the x part. With direction (-1, 0), speed (6, 2) and a frame of
    // 0.02 s the step is (-0.12, 0.04).
    if (FighterPhysicController* physics = Physics())
        physics->Move({direction.x * speed.x * FrameTime(), speed.y * FrameTime()});
}

bool FighterState::DecayPush(engine::Vector2& speed, float factor) {
    // The x speed alone decides the stop, and the y speed is cleared with it.
    if (speed.x <= 0) {
        speed = {};
        return false;
    }
    // With speed 10, factor 5 and a frame of 0.02 s a tenth is lost, leaving 9. A frame long
    // enough to lose more than the whole speed makes x negative, which the next call turns into a
    // stop.
    speed -= speed * (factor * FrameTime());
    return true;
}

void FighterState::SetRightAxis(engine::Transform* t, engine::Vector2 right) {
    // A zero vector has no angle, so the rotation stays as it was.
    if (right.x == 0 && right.y == 0) return;
    // Converts to degrees: (0, 1) gives 90 and (-1, 0) gives 180.
    t->SetRotation(std::atan2(right.y, right.x) * 180.0f / std::numbers::pi_v<float>);
}

engine::Transform* FighterState::SpawnTemplate(const std::string& prefab, engine::Vector3 offset,
                                               engine::Vector2 right) const {
    if (prefab.empty()) {
        engine::Log::Warning("Spawn record without a template skipped");
        return nullptr;
    }
    FighterEffectSpam* spawner = _parent->effectSpam.get();
    if (!spawner) {
        engine::Log::Warning("Fighter without an effect spawner");
        return nullptr;
    }
    engine::Transform* spawned = spawner->SpawnPrefab(prefab);
    if (!spawned) return nullptr;
    spawned->SetPosition(_parent->CalculatorSpawnPosition(offset));
    SetRightAxis(spawned, right);
    return spawned;
}

engine::Transform* FighterState::SpawnEffect(const ParticleEffect& record, engine::Vector2 right) const {
    // Tested here first because SpawnTemplate would log a warning for an empty name.
    if (record.prefab.empty()) return nullptr;
    return SpawnTemplate(record.prefab, record.offset, right);
}

BaseSkill* FighterState::SkillOf(engine::Transform* spawned) {
    // A failed spawn ends here without a second warning.
    if (!spawned) return nullptr;
    BaseSkill* skill = spawned->gameObject()->GetComponent<BaseSkill>();
    if (!skill) engine::Log::Warning("Special move template without a skill");
    return skill;
}

BaseSkill* FighterState::SpawnSkill(const Projectile& record, engine::Vector2 right) const {
    BaseSkill* skill = SkillOf(SpawnTemplate(record.prefab, record.offset, right));
    // Started last, so the skill begins with its position and direction already set.
    if (skill) skill->StartSkill(_parent);
    return skill;
}
