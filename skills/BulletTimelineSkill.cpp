/*
 * Runs a clock over BulletConfig and hands each due entry to the subclass's SpawnProjectile. One
 * flag per entry, sized in Awake, keeps an entry from being released twice, and objects passed to
 * KeepUntilEnd are destroyed with the move.
 */
#include "skills/BulletTimelineSkill.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BulletTimelineSkill::Awake() { bulletSpammed.assign(BulletConfig.size(), false); }

void BulletTimelineSkill::Update() {
    // Without an owner there is nobody to spawn through: the clock waits for one.
    if (!owner()) return;
    currentTime += engine::Time::deltaTime();
    if (bulletSpammed.size() != BulletConfig.size()) bulletSpammed.resize(BulletConfig.size(), false);
    // Entries need not be sorted by time. If a frame takes the clock from 0.19 to 0.26, entries at
    // 0.2 and 0.25 both spawn, in list order.
    for (std::size_t i = 0; i < BulletConfig.size(); ++i) {
        if (bulletSpammed[i] || BulletConfig[i].timeCreate > currentTime) continue;
        bulletSpammed[i] = true;
        SpawnProjectile(BulletConfig[i]);
    }
}

void BulletTimelineSkill::OnDestroy() {
    for (const auto& kept : destroyList)
        if (engine::GameObject* object = kept.get()) engine::Destroy(object);
    destroyList.clear();
    ScriptedMove::OnDestroy();
}
