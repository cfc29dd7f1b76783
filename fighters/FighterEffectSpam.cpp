#include "fighters/FighterEffectSpam.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

void FighterEffectSpam::Init() {
    if (transform()->childCount() > 0) _trans = transform()->GetChild(0);
}

engine::Transform* FighterEffectSpam::SpawnPrefab(const std::string& prefab) {
    // Effect and special-move templates arrive with their own components; until one is registered its
    // records are skipped, logged once per template.
    if (!engine::Resources::HasTemplate(prefab)) {
        if (mReported.insert(prefab).second) engine::Log::Warning("Template not registered, spawn skipped: {}", prefab);
        return nullptr;
    }
    engine::GameObject* spawned = engine::Resources::Instantiate(prefab);
    if (!spawned) return nullptr;
    engine::Transform* t = spawned->transform();
    t->SetLocalScale(t->localScale() * kSpawnScale);
    return t;
}

void FighterEffectSpam::DespawnPrefab(engine::Transform* prefab) {
    if (engine::IsAlive(prefab)) engine::Application::Current().Destroy(prefab->gameObject());
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<engine::Ref<engine::Transform>>& prefabs) {
    for (const auto& p : prefabs) DespawnPrefab(p.get());
}

engine::Transform* FighterEffectSpam::ShowAura(bool, bool, engine::Color, engine::Color) { return nullptr; }
