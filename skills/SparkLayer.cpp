/*
 * Copies a SparkLayer into a new particle system on its own child object, so several layers can
 * share one root.
 */
#include "skills/SparkLayer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

engine::ParticleSystem* AddSparks(const SparkLayer& look, engine::Transform* root, int order) {
    auto* sparks = engine::CreateGameObject("Sparks", root)->AddComponent<engine::ParticleSystem>();
    sparks->looping = look.looping;
    // A looping layer ignores emitFor and keeps the system's own duration.
    if (!look.looping) sparks->duration = look.emitFor;
    sparks->rateOverTime = look.rate;
    if (look.burst > 0) sparks->bursts = {{0, look.burst}};
    sparks->startLifetime = look.life;
    sparks->startSpeed = look.speed;
    sparks->startSize = look.size;
    sparks->direction = look.direction;
    sparks->spreadAngle = look.spread;
    sparks->radius = look.radius;
    sparks->gravity = look.gravity;
    sparks->scalingMode = engine::ParticleScaling::Hierarchy;
    sparks->colorOverLifetime.colorKeys = {{look.from, 0}, {look.to, 1}};
    // Alpha ends at 0 whatever look.to.a holds; only the colour of `to` counts.
    sparks->colorOverLifetime.alphaKeys = {{look.from.a, 0}, {0, 1}};
    // A spark that starts at size 0.08 ends at 0.024.
    sparks->sizeOverLifetime = engine::AnimationCurve::Linear(1, 0.3f);
    sparks->SetBlendMode(engine::BlendMode::Additive);
    sparks->SetSortingOrder(order);
    return sparks;
}
