#include "skills/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
// Amplitude lost per second of shake.
constexpr float kDecayPerSecond = 2;
}  // namespace

void CameraShake::Shake(float amplitude, float duration) {
    shakeAmount = amplitude;
    shakeDuration = duration;
}

void CameraShake::OnEnable() { originalPos = transform()->localPosition(); }

void CameraShake::Update() {
    // A pause freezes the shake where it is.
    if (engine::Time::timeScale() == 0) return;
    if (shakeDuration <= 0) {
        Rest();
        return;
    }
    transform()->SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
    transform()->SetLocalRotation(engine::Random::value() * shakeAmount);
    float dt = engine::Time::deltaTime();
    shakeDuration -= dt;
    // Allowed below zero on a long shake: the same jitter with the opposite sign.
    shakeAmount -= kDecayPerSecond * dt;
}

void CameraShake::Rest() {
    shakeDuration = 0;
    transform()->SetLocalPosition(originalPos);
    transform()->SetLocalRotation(0);
}
