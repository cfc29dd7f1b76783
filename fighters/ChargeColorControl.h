#pragma once
// Tints a skeleton template's charge effects with the fighter's KI colours.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ChargeColorControl : public engine::Behaviour {
public:
    void SetColor(engine::Color /*color1*/, engine::Color /*color2*/) {}
};
