#include "fighters/ChargeColorControl.h"

#include "engine/render/ParticleSystem.h"

void ChargeColorControl::SetColor(engine::Color color1, engine::Color color2) {
    if (Effect1) Effect1->SetColor(color1);
    if (Effect2) Effect2->SetColor(color2);
    if (!Effect3) return;
    auto& keys = Effect3->colorOverLifetime_.colorKeys;
    // No keys reads as white throughout: white to the new colour keeps that start.
    if (keys.empty()) keys = {{engine::Color::White(), 0}, {color2, 1}};
    else keys.back().color = color2;
}
