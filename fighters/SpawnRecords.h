#pragma once
// Scheduled spawns of a fighter state: a special move (`Projectile`, a template with a skill component) or
// a plain effect (`ParticleEffect`), made once the state has run `timeCreate` seconds and placed at `offset`
// in the fighter's "BODY" space, so the offset mirrors with the facing.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>

struct Projectile {
    std::string prefab;  // template path
    float timeCreate = 0;
    engine::Vector3 offset;
    bool isAutoDestroy = false;  // false: the spawning state destroys the copy when it ends
    float startDelay = 0;
};

struct ParticleEffect {
    std::string prefab;  // template path
    float timeCreate = 0;
    engine::Vector3 offset;
    bool isAutoDestroy = false;
};

void from_json(const nlohmann::json& j, Projectile& p);
void from_json(const nlohmann::json& j, ParticleEffect& p);
