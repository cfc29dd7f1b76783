#pragma once
// Shakes the object it sits on (a child of the battle camera) around its rest position, fading out.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class CameraShake : public engine::Behaviour {
public:
    float shakeDuration = 0;  // seconds left
    float shakeAmount = 0;    // current amplitude
    engine::Vector3 originalPos;

    // Replaces any shake in progress.
    void Shake(float amplitude, float duration);

    void OnEnable() override;
    void Update() override;

private:
    void Rest();
};
