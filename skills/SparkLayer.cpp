/*
 * Turns a SparkLayer description into a configured particle emitter on its own child object, so
 * several layers can sit under one root.
 */
#include "skills/SparkLayer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

engine::ParticleSystem* AddSparks(const SparkLayer& look, engine::Transform* root, int order) {
    auto* sparks = engine::CreateGameObject("Sparks", root)->AddComponent<engine::ParticleSystem>();
    sparks->looping_ = look.looping;
    // A looping emitter keeps its default duration, and emitFor goes unread.
    if (!look.looping) sparks->duration_ = look.emitFor;
    sparks->rateOverTime_ = look.rate;
    // With a burst of 0 the list stays untouched, leaving the rate as the source of sparks.
    if (look.burst > 0) sparks->bursts_ = {{0, look.burst}};
    sparks->startLifetime_ = look.life;
    sparks->startSpeed_ = look.speed;
    sparks->startSize_ = look.size;
    sparks->direction_ = look.direction;
    sparks->spreadAngle_ = look.spread;
    sparks->radius_ = look.radius;
    sparks->gravity_ = look.gravity;
    sparks->scalingMode_ = engine::ParticleScaling::Hierarchy;
    sparks->colorOverLifetime_.colorKeys = {{look.from, 0}, {look.to, 1}};
    // Alpha ends at 0 whatever the alpha of `to`.
    sparks->colorOverLifetime_.alphaKeys = {{look.from.a, 0}, {0, 1}};
    sparks->sizeOverLifetime_ = engine::AnimationCurve::Linear(1, 0.3f);
    sparks->SetBlendMode(engine::BlendMode::Additive);
    sparks->SetSortingOrder(order);
    return sparks;
}
