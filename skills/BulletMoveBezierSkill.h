#pragma once
// A shot that waits through its start and loop animations, then bends onto the opponent along a quadratic
// curve (curve mode) or homes onto it for a while and follows the curve from there. At a fighter it leaves
// its explosion skill, which does the hitting. The curve runs on past its end; the shot lives 5 s in flight.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "skills/BaseSkill.h"

#include <deque>
#include <string>

class BulletMoveBezierSkill : public BaseSkill {
public:
    std::string StartAnimation, LoopAnimation;
    float timeToAction = 0;
    bool isMoveBezier = true;
    float moveSpeed = 1;        // curve parameter per second in curve mode, units per second when homing
    float moveBezierSpeed = 1;  // curve parameter per second after homing
    float timeToMoveBezier = 0.5f;
    float minY = 10, maxY = 20;
    Projectile ExplosionHit;
    static constexpr float kLife = 5;

    void Awake() override;
    void StartSkill(BaseCharacter* owner) override;
    void Update() override;

    bool IsMoving() const { return isMove; }
    bool IsHoming() const { return isMoveTower; }
    float CurveParameter() const { return tParam; }
    engine::Vector2 CurveStart() const { return V2Pos0; }
    engine::Vector2 CurveBend() const { return V2Pos1; }

private:
    void BeginMoving();
    void Home();
    void TestContacts();

    engine::Ref<engine::Collider2D> collider2D;
    engine::Vector2 V2Pos0, V2Pos1, V2Pos2;
    float tParam = 0;
    bool isMove = false, isMoveTower = true, isOneHit = true;
    std::deque<float> dueCurveSteps_;  // game times: each homing frame makes one curve step due later
};
