#include "skills/AutoDisableBodyCollider.h"

#include "engine/core/Application.h"

void AutoDisableBodyCollider::Update() {
    if (begun_ || !IsStarted()) return;
    begun_ = true;
    StartRoutine(DisableForAWhile());
}

engine::Routine AutoDisableBodyCollider::DisableForAWhile() {
    SetOwnerBodyCollider(false);
    co_await engine::WaitForSeconds{timeToEnableBodyCollider};
    SetOwnerBodyCollider(true);
    co_await engine::NextFrame{};
    // Its spawn record leaves the copy to itself: nothing else would remove it before the scene goes.
    engine::Destroy(gameObject());
}
