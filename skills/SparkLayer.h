#pragma once
// A particle emitter of the code-built effects and skills: a burst at the start and a rate for `emitFor`
// seconds, or for as long as it lives when looping, fading from one colour to another as the sparks shrink.

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Transform;
}

struct SparkLayer {
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    int burst = 0;
    float rate = 0;
    float emitFor = 0.1f;
    bool looping = false;
    engine::FloatRange speed{1, 2};
    engine::FloatRange size{0.05f, 0.08f};
    engine::FloatRange life{0.2f, 0.3f};
    engine::Vector2 direction{0, 1};
    float spread = 180;
    float radius = 0;
    engine::Vector2 gravity{};
};

// The emitter on a new child "Sparks" of `root`, drawn additively at `order`.
engine::ParticleSystem* AddSparks(const SparkLayer& look, engine::Transform* root, int order);
