#pragma once
// A fighter's effect spawner: instantiates the effects a fighter shows and every special-move template that
// states and skills spawn, at the fighter's scale. It keeps no pool: what it spawns removes itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fighters/FighterEffectItem.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AudioHandle;

class FighterEffectSpam : public engine::Behaviour {
public:
    static constexpr float kSpawnScale = 20;
    static constexpr float kWallHitInterval = 0.5f;  // game seconds between two wall-hit effects

    // The body is the first child of this component's object; the sound player is the fighter's own.
    void Init(AudioHandle* fighterAudio);

    // Instantiates the template with no parent and scales it up; null (logged) for an unknown template.
    engine::Transform* SpawnPrefab(const std::string& prefab);
    void DespawnPrefab(engine::Transform* prefab);
    void DespawnPrefabs(const std::vector<engine::Ref<engine::Transform>>& prefabs);
    void Despawn(engine::Transform* prefab, float time);

    // Only the charge sounds, and on hide the dash trails go too; never returns an aura object.
    engine::Transform* ShowAura(bool isShow, bool isOnGround, engine::Color auraColor1, engine::Color auraColor2);
    void ActiveSuperAuraFX();
    void ShowDash(bool show, bool forward);
    // Null, silently, without a smoke template.
    engine::GameObject* SpawnSmokeFX();
    void SpawnGroundSmashFX();
    void SpawnBlockFX(engine::Vector3 position);
    void SpawnWallHitFX(engine::Vector3 position, engine::Vector3 hitDirection);
    void SpawnJumpFX();
    engine::Transform* SpawnMoveFX(bool isFlip);

    // Kept for the callers of a pooled spawner; there is no pool.
    void AddPoolPrefab(const std::string& /*prefab*/) {}
    void AddNewPrefab(const std::string& /*prefab*/) {}
    void ShowAuraTranform(bool /*isShow*/) {}

    engine::Transform* body() const { return _trans.get(); }
    engine::Transform* spawnPoint() const { return _tmpTrans.get(); }
    const std::vector<engine::Ref<engine::Transform>>& liveDashTrails() const { return objectSpawn; }

    // Template records (set by the fighter template; these defaults are the shared effect set).
    FighterEffectItem auraPrefab, auraPrefab2, chargeKiGround1Prefab, chargeKiGround2Prefab, tranformAuraPrefab;
    FighterEffectItem superAuraFx{"Effects/SuperAura", {0, 0, 0}};
    FighterEffectItem jumpFXPrefab{"Effects/Jump", {0, 0, 0}};
    FighterEffectItem moveFXPrefab{"Effects/MoveDust", {-2, 0, 0}};
    FighterEffectItem smokeFXPrefab{"Effects/Smoke", {0, 0, 0}};
    FighterEffectItem dashForwardFXPrefab{"Effects/DashForward", {-4, 4, 0}};
    FighterEffectItem dashBackFXPrefab{"Effects/DashBack", {4, 4, 0}};
    FighterEffectItem groundSmash{"Effects/GroundSmash", {0, 0, 0}};
    FighterEffectItem blockFxPrefab{"Effects/BlockSpark", {0, 0, 0}};
    FighterEffectItem wallHitFX{"Effects/WallHit", {2, 0, 0}};

    bool isSuperForm = false;

private:
    engine::Transform* Instantiate(const FighterEffectItem& item, engine::Transform* parent = nullptr);
    // The world point of a body-space offset: it turns with the fighter's facing.
    engine::Vector3 SpawnPointAt(engine::Vector3 offset);
    // Body position plus a world offset whose x follows the body's facing.
    engine::Vector3 MirroredFromBody(engine::Vector3 offset) const;
    void DestroyDashTrails();
    static void ScaleUp(engine::Transform* t, float xSign = 1);

    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> _tmpTrans;
    engine::Ref<AudioHandle> audioHandle;
    std::vector<engine::Ref<engine::Transform>> objectSpawn;
    float mLastSpawnWallFX = -1;
};
