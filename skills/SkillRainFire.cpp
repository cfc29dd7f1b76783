/*
 * Moves to a random x between two points worked out from the opponent, keeping its own height,
 * then falls each frame until it is below mGroundYPos. Landing plays the finish animation, spawns
 * the explosion and ends with the object destroyed.
 */
#include "skills/SkillRainFire.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"

void SkillRainFire::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    BaseCharacter* opponent = owner ? owner->Opponent() : nullptr;
    if (!opponent) return;
    float from = opponent->CalculatorSpawnPosition({V2MinMaxSpawnPos.x, 0, 0}).x;
    float to = opponent->CalculatorSpawnPosition({V2MinMaxSpawnPos.y, 0, 0}).x;
    engine::Vector3 at = transform()->position();
    transform()->SetPosition({engine::Random::Range(from, to), at.y, at.z});
}

void SkillRainFire::Update() {
    if (!IsStarted() || !isMove) return;
    if (transform()->position().y < mGroundYPos) {
        // Cleared first, so later frames return early and Finish is started once.
        isMove = false;
        StartRoutine(Finish());
        return;
    }
    engine::Vector2 down = transform()->up() * (-moveSpeed * engine::Time::deltaTime());
    transform()->Translate({down.x, down.y, 0});
}

engine::Routine SkillRainFire::Finish() {
    float length = PlayOwnAnimation(animFinish, false);
    SpawnExplosion(ExplosionHit);
    // The object stays for the length returned by the finish animation.
    co_await engine::WaitForSeconds{length};
    engine::Destroy(gameObject());
}
