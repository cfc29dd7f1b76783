/*
 * Spawns a fighter's effects from templates, places them by the body and plays the sounds that go
 * with some of them. Init has to run first: it finds the body and hangs a helper point under it,
 * and the placement functions fall back to the bare offset without them. Offsets are resolved
 * either through that point, in body space, or by mirroring x with the facing and adding the
 * body's position. Dash trails are the one kind of effect remembered here, in objectSpawn, so that
 * they can be removed together.
 */
#include "fighters/FighterEffectSpam.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/AudioHandle.h"

void FighterEffectSpam::Init(AudioHandle* fighterAudio) {
    objectSpawn.clear();
    audioHandle = fighterAudio;
    // The body is taken to be the first child, so the order of the fighter's children matters.
    _trans = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!_trans) {
        engine::Log::Error("Fighter has no body for its effects");
        return;
    }
    // A repeated Init on the same body keeps its helper point; a new body gets one of its own.
    if (_tmpTrans && _tmpTrans->parent() == _trans.get()) return;
    engine::GameObject* point = engine::CreateGameObject("SpamEffPoint", _trans.get());
    point->transform()->SetLocalPosition({});
    point->transform()->SetLocalScale(engine::Vector3::one());
    _tmpTrans = point->transform();
}

engine::Transform* FighterEffectSpam::SpawnPrefab(const std::string& prefab) {
    engine::GameObject* spawned = engine::Resources::Instantiate(prefab);
    if (!spawned) return nullptr;
    ScaleUp(spawned->transform());
    return spawned->transform();
}

void FighterEffectSpam::DespawnPrefab(engine::Transform* prefab) {
    // An effect may already be gone by the time it is despawned, hence the check.
    if (engine::IsAlive(prefab)) engine::Destroy(prefab->gameObject());
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<engine::Ref<engine::Transform>>& prefabs) {
    for (const auto& p : prefabs) DespawnPrefab(p.get());
}

void FighterEffectSpam::Despawn(engine::Transform* prefab, float time) {
    if (engine::IsAlive(prefab)) engine::Destroy(prefab->gameObject(), time);
}

// Handles the charge sounds only and creates no object, so callers get null either way.
engine::Transform* FighterEffectSpam::ShowAura(bool isShow, bool, engine::Color, engine::Color) {
    if (isShow) {
        if (audioHandle) {
            audioHandle->PlaySound(SoundIndex::KI_CHARGE_START);
            audioHandle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        }
        return nullptr;
    }
    if (audioHandle) audioHandle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Ending the aura also removes the dash trails still in the scene.
    DestroyDashTrails();
    return nullptr;
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    // Set before spawning, so the form counts as super even when the aura template yields nothing.
    isSuperForm = true;
    engine::Transform* aura = Instantiate(superAuraFx);
    if (!aura) return;
    aura->SetPosition(SpawnPointAt(superAuraFx.offset));
    if (_tmpTrans) aura->SetRotation(_tmpTrans->rotation());
    // Attached to the body after being placed, so the aura follows the fighter from then on.
    if (_trans) aura->SetParent(_trans.get(), true);
    ScaleUp(aura);
}

void FighterEffectSpam::ShowDash(bool show, bool forward) {
    if (!show) {
        DestroyDashTrails();
        return;
    }
    const FighterEffectItem& item = forward ? dashForwardFXPrefab : dashBackFXPrefab;
    engine::Transform* trail = Instantiate(item, _trans.get());
    if (!trail) return;
    ScaleUp(trail);
    trail->SetPosition(MirroredFromBody(item.offset));
    // Remembered so that ShowDash(false) or the end of the aura can destroy it; repeated dashes
    // add up until then.
    objectSpawn.emplace_back(trail);
}

engine::GameObject* FighterEffectSpam::SpawnSmokeFX() {
    // A fighter without a smoke template gets null before any spawn is attempted.
    if (smokeFXPrefab.prefab.empty() || !engine::Resources::HasTemplate(smokeFXPrefab.prefab)) return nullptr;
    engine::Transform* smoke = Instantiate(smokeFXPrefab);
    if (!smoke) return nullptr;
    smoke->SetPosition(SpawnPointAt(smokeFXPrefab.offset));
    return smoke->gameObject();
}

void FighterEffectSpam::SpawnGroundSmashFX() {
    engine::Transform* smash = Instantiate(groundSmash);
    if (!smash) return;
    smash->SetPosition(MirroredFromBody(groundSmash.offset));
    ScaleUp(smash);
}

void FighterEffectSpam::SpawnBlockFX(engine::Vector3 position) {
    engine::Transform* spark = Instantiate(blockFxPrefab);
    if (!spark) return;
    spark->SetPosition(position);
    ScaleUp(spark);
}

void FighterEffectSpam::SpawnWallHitFX(engine::Vector3 position, engine::Vector3 hitDirection) {
    float now = engine::Time::time();
    if (now < mLastSpawnWallFX) return;
    // Holds the time from which the next effect is allowed, not that of the last one. It is set
    // before spawning, so a failed spawn uses up the interval too.
    mLastSpawnWallFX = now + kWallHitInterval;
    engine::Transform* hit = Instantiate(wallHitFX);
    if (!hit) return;
    engine::Vector3 offset = wallHitFX.offset;
    // Mirrored for a hit that drives to the right.
    bool hitLeftWall = hitDirection.x < 0;
    // A direction with x 0 counts as rightward. An offset x of 0.4 becomes -0.4, and the -1 given
    // to ScaleUp flips the effect to match.
    if (!hitLeftWall) offset.x = -offset.x;
    hit->SetPosition(position + offset);
    ScaleUp(hit, hitLeftWall ? 1 : -1);
}

void FighterEffectSpam::SpawnJumpFX() {
    // Played first, so the jump is heard even when no effect can be spawned.
    if (audioHandle) audioHandle->PlaySound(SoundIndex::JUMP);
    if (engine::Transform* jump = Instantiate(jumpFXPrefab)) jump->SetPosition(SpawnPointAt(jumpFXPrefab.offset));
}

engine::Transform* FighterEffectSpam::SpawnMoveFX(bool isFlip) {
    engine::Transform* dust = Instantiate(moveFXPrefab);
    if (!dust) return nullptr;
    dust->SetPosition(SpawnPointAt(moveFXPrefab.offset));
    ScaleUp(dust, isFlip ? -1 : 1);
    return dust;
}

engine::Transform* FighterEffectSpam::Instantiate(const FighterEffectItem& item, engine::Transform* parent) {
    engine::GameObject* spawned = engine::Resources::Instantiate(item.prefab, parent);
    return spawned ? spawned->transform() : nullptr;
}

// Moves the shared helper point and reads back its world position, so the body's rotation, scale
// and mirroring all apply. The point stays there until the next call overwrites it.
engine::Vector3 FighterEffectSpam::SpawnPointAt(engine::Vector3 offset) {
    if (!_tmpTrans) return offset;
    _tmpTrans->SetLocalPosition(offset);
    return _tmpTrans->position();
}

engine::Vector3 FighterEffectSpam::MirroredFromBody(engine::Vector3 offset) const {
    if (!_trans) return offset;
    // Only the sign of the scale counts here, not its size. For an unrotated body at x 3 with x
    // scale -2, offset 0.5 gives 2.5, where SpawnPointAt would give 2.
    if (_trans->lossyScale().x < 0) offset.x = -offset.x;
    return _trans->position() + offset;
}

void FighterEffectSpam::DestroyDashTrails() {
    for (const auto& trail : objectSpawn) DespawnPrefab(trail.get());
    objectSpawn.clear();
}

void FighterEffectSpam::ScaleUp(engine::Transform* t, float xSign) {
    // Multiplies the scale the object already has, so a second call on the same object would
    // enlarge or shrink it again.
    engine::Vector3 s = t->localScale() * kSpawnScale;
    s.x *= xSign;
    t->SetLocalScale(s);
}
