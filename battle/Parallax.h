#pragma once
// Scrolls a sprite's texture sideways with the game clock: distant layers that drift on their own.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class Parallax : public engine::Behaviour {
public:
    float speed = 0.5f;
    engine::Vector2 offset{0, 0};

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
};
