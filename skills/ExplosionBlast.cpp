/*
 * Moves a blast in one of three ways and turns it into an explosion. StartSkill prepares the path
 * and arranges the blast's removal; Update then moves it and, unless it is falling, tests for
 * fighters. The mode is worked out from the flags at each call, so they must not change after
 * StartSkill, or Update would follow a path that was not prepared.
 */
#include "skills/ExplosionBlast.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fighters/BaseCharacter.h"
#include "game/AudioHandle.h"

ExplosionBlast::Mode ExplosionBlast::FlightMode() const {
    // Falling wins whatever the height flag says: the blast then needs its timer.
    if (RandomXPos) return Mode::Falling;
    // The curve needs both flags; isMoveBezier alone still flies straight.
    return RandomYPos && isMoveBezier ? Mode::Curve : Mode::Straight;
}

void ExplosionBlast::Awake() { collider2D = GetComponent<engine::Collider2D>(); }

void ExplosionBlast::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    engine::Vector3 at = transform()->position();
    BaseCharacter* opponent = owner ? owner->Opponent() : nullptr;
    switch (FlightMode()) {
        case Mode::Curve: {
            V2Pos0 = engine::Vector2(at);
            float bend = engine::Random::Range(minMoveBezierY, maxMoveBezierY);
            // The curve's bend is half way between the two bodies, moved up or down by the
            // starting height: with a bend of 8, a blast starting at 25 gets +8 and one at 20 or
            // lower gets -8.
            V2Pos1 = engine::Vector2((OwnerBodyPosition() + OpponentBodyPosition()) * 0.5f) +
                     engine::Vector2{0, V2Pos0.y > 20 ? bend : -bend};
            tParam = 0;
            break;
        }
        case Mode::Falling:
            if (opponent) {
                // Just the x of the two spawn points is used; the blast keeps its height. With no
                // opponent it falls from where it is.
                float from = opponent->CalculatorSpawnPosition({MinXPos, 0, 0}).x;
                float to = opponent->CalculatorSpawnPosition({MaxXPos, 0, 0}).x;
                transform()->SetPosition({engine::Random::Range(from, to), at.y, at.z});
            }
            StartRoutine(FallThenExplode());
            // Leaves before the timed Destroy below, since the routine removes a falling blast
            // itself.
            return;
        case Mode::Straight:
            if (RandomYPos && owner) {
                float from = owner->CalculatorSpawnPosition({0, MinYPos, 0}).y;
                float to = owner->CalculatorSpawnPosition({0, MaxYPos, 0}).y;
                transform()->SetPosition({at.x, engine::Random::Range(from, to), at.z});
            }
            break;
    }
    engine::Destroy(gameObject(), kLife);
}

engine::Routine ExplosionBlast::FallThenExplode() {
    co_await engine::WaitForSeconds{timeToDestroy};
    // Asked for after the wait, as the owner may have gone meanwhile; the explosion then comes
    // without the sound.
    BaseCharacter* fighter = owner();
    if (AudioHandle* audio = fighter ? fighter->audioHandle.get() : nullptr) audio->PlaySound(SoundIndex::HIT_SKILL);
    SpawnExplosion(ExplosionHit);
    engine::Destroy(gameObject());
}

void ExplosionBlast::Update() {
    if (!owner() || !IsStarted()) return;
    float dt = engine::Time::deltaTime();
    switch (FlightMode()) {
        case Mode::Falling: {
            engine::Vector2 down = transform()->up() * (-moveSpeed * dt);
            transform()->Translate({down.x, down.y, 0});
            // Skips the contact test, so a falling blast passes through fighters and explodes on
            // its timer.
            return;
        }
        case Mode::Curve: StepAlongCurve(V2Pos0, V2Pos1, V2Pos2, tParam, moveBezierSpeed); break;
        case Mode::Straight: {
            engine::Vector2 step = Right() * (moveSpeed * dt);
            transform()->Translate({step.x, step.y, 0});
            break;
        }
    }
    TestContacts();
}

void ExplosionBlast::TestContacts() {
    engine::Collider2D* area = collider2D.get();
    if (!area) return;
    for (const Contact& contact : ContactsOf(*area, area->transform()->rotation())) {
        if (contact.kind != ContactKind::Fighter) continue;
        SpawnExplosion(ExplosionHit);
        engine::Destroy(gameObject());
    }
}
