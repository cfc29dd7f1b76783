/*
 * Moves along moveDirection scaled by speed; a longer direction vector moves faster.
 */
#include "skills/AutoMoveFX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoMoveFX::Awake() { mTrans = transform(); }

void AutoMoveFX::Update() {
    if (mTrans) mTrans->Translate(moveDirection * (speed * engine::Time::deltaTime()));
}
