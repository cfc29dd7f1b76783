#pragma once
// A blast that leaves its explosion skill where it meets a fighter. Three ways to fly: straight (at a random
// height with `RandomYPos`), along a quadratic curve onto the opponent (`RandomYPos` with `isMoveBezier`),
// or falling from a random x near the opponent (`RandomXPos`), which explodes after `timeToDestroy` wherever
// it is and tests nothing on the way. A straight or curving blast lives 5 s.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "skills/BaseSkill.h"

class ExplosionBlast : public BaseSkill {
public:
    Projectile ExplosionHit;
    float moveSpeed = 500;
    float moveBezierSpeed = 1;
    bool RandomYPos = false, RandomXPos = false, isMoveBezier = false;
    float MinYPos = 0, MaxYPos = 0;  // height range in the owner's "BODY" space
    float MinXPos = 0, MaxXPos = 0;  // x range in the opponent's "BODY" space
    float minMoveBezierY = 10, maxMoveBezierY = 20;
    float timeToDestroy = 1;
    static constexpr float kLife = 5;

    enum class Mode { Straight, Curve, Falling };
    Mode FlightMode() const;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    float CurveParameter() const { return tParam; }

private:
    engine::Routine FallThenExplode();
    void TestContacts();

    engine::Ref<engine::Collider2D> collider2D;
    engine::Vector2 V2Pos0, V2Pos1, V2Pos2;
    float tParam = 0;
};
