/*
 * Translates the transform cached on waking; the direction isn't normalised, so its length scales
 * the speed.
 */
#include "skills/AutoMoveFX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoMoveFX::Awake() { trans_ = transform(); }

void AutoMoveFX::Update() {
    if (trans_) trans_->Translate(moveDirection * (speed * engine::Time::deltaTime()));
}
