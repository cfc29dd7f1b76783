#pragma once
// Removes its effect a set time (game seconds) after the effect starts.

#include "engine/core/Behaviour.h"

class AutoDestroyFX : public engine::Behaviour {
public:
    float lifeTime = 1;

    void Start() override;
};
