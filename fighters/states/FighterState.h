#pragma once
// Base of the states that belong to one fighter: the fighter itself and the shortcuts every state uses
// (frame time, input, physics, sounds, animations, after-image, and spawning from the definition's records).

#include "engine/core/Math.h"
#include "fighters/FighterSoundData.h"
#include "fighters/states/BasicState.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

class BaseCharacter;
class BaseSkill;
class Controller;
class FighterPhysicController;
struct CharacterInfo;
struct ParticleEffect;
struct Projectile;

class FighterState : public BasicState {
public:
    FighterState(StateID id, BaseCharacter* parent) : BasicState(id), _parent(parent) {}

    BaseCharacter* Parent() const { return _parent; }

protected:
    static float FrameTime();
    // The fighter's input record; a fighter without one reads an idle record.
    const Controller& Input() const;
    FighterPhysicController* Physics() const;
    bool IsGrounded() const;
    CharacterInfo* Level() const;
    void PlaySound(SoundIndex sound) const;
    void Play(int animHash, bool loop) const;
    void Play(std::string_view animName, bool loop) const;
    // True while the main skeleton plays the animation of that name.
    bool IsPlaying(std::string_view animName) const;
    // On the ground: idle. In the air: idle while not rising, and the jump animation of the fighter's kind
    // once while rising. Shared by the idle and move states.
    void PlayStandOrJump() const;
    void RunGhost() const;
    void StopGhost() const;
    void SetGhostOrder(int order) const;
    void ChangeState(BasicState* next) const;
    void SetBodyCollider(bool enabled) const;
    // Frame time scaled moves through the physics: push = direction x speed.
    void PushStep(engine::Vector2 direction, engine::Vector2 speed) const;
    // A push slowing by `factor` of itself per second while it still moves forward, else stopped; true
    // while it was still moving.
    static bool DecayPush(engine::Vector2& speed, float factor);

    // Spawns a record's template at the fighter's spawn point for `offset`, its right axis turned to
    // `right`; null (logged) when the record has no template or the template is unknown.
    engine::Transform* SpawnTemplate(const std::string& prefab, engine::Vector3 offset, engine::Vector2 right) const;
    // The effect of a record without a template is no effect: nothing is spawned and nothing logged.
    engine::Transform* SpawnEffect(const ParticleEffect& record, engine::Vector2 right) const;
    // Spawns and starts the special move of the record with this fighter as owner.
    BaseSkill* SpawnSkill(const Projectile& record, engine::Vector2 right) const;
    // The skill component of a spawned special move; null (logged) when its template has none.
    static BaseSkill* SkillOf(engine::Transform* spawned);
    static void SetRightAxis(engine::Transform* t, engine::Vector2 right);

    // The records from `next` on whose time has come, in list order (lists are kept in ascending time, so
    // each spawns once); `next` moves past them.
    template <typename Record, typename SpawnFn>
    static void SpawnDue(const std::vector<Record>& records, int& next, float runTime, SpawnFn spawn) {
        while (next >= 0 && next < static_cast<int>(records.size()) &&
               records[static_cast<std::size_t>(next)].timeCreate < runTime) {
            spawn(records[static_cast<std::size_t>(next)]);
            ++next;
        }
    }

    BaseCharacter* _parent;
};
