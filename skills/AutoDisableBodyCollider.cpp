#include "skills/AutoDisableBodyCollider.h"

void AutoDisableBodyCollider::Update() {
    if (mBegun || !IsStarted()) return;
    mBegun = true;
    StartRoutine(DisableForAWhile());
}

engine::Routine AutoDisableBodyCollider::DisableForAWhile() {
    SetOwnerBodyCollider(false);
    co_await engine::WaitForSeconds{timeToEnableBodyCollider};
    SetOwnerBodyCollider(true);
    co_await engine::NextFrame{};
}
