#pragma once
// A fighter's effect spawner: instantiates the effects a fighter shows and every special-move template that
// states and skills spawn, at the fighter's scale. No pooling. The fighter's own effect templates come with
// the fighter effects; until then the effect calls show nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FighterEffectSpam : public engine::Behaviour {
public:
    static constexpr float kSpawnScale = 20;

    void Init();
    // Instantiates the template with no parent and scales it up; null when the template is not registered
    // (logged once per template and fighter).
    engine::Transform* SpawnPrefab(const std::string& prefab);
    void DespawnPrefab(engine::Transform* prefab);
    void DespawnPrefabs(const std::vector<engine::Ref<engine::Transform>>& prefabs);

    engine::Transform* ShowAura(bool isShow, bool isOnGround, engine::Color auraColor1, engine::Color auraColor2);
    void ActiveSuperAuraFX() { isSuperForm = true; }
    engine::GameObject* SpawnSmokeFX() { return nullptr; }
    void SpawnGroundSmashFX() {}
    void SpawnBlockFX(engine::Vector3 /*position*/) {}
    void SpawnWallHitFX(engine::Vector3 /*position*/, engine::Vector3 /*hitDirection*/) {}

    bool isSuperForm = false;

private:
    engine::Ref<engine::Transform> _trans;
    std::set<std::string, std::less<>> mReported;  // templates found missing
};
