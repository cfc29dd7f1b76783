#pragma once
// Tints a skeleton template's charge effects with the fighter's KI colours.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

class ChargeColorControl : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> Effect1;  // tinted with the first colour
    engine::Ref<engine::Renderer> Effect2;  // tinted with the second
    engine::Ref<engine::ParticleSystem> Effect3;  // its particles end their life in the second colour

    void SetColor(engine::Color color1, engine::Color color2);
};
