/*
 * Adds to the local rotation every frame, using unscaled time.
 */
#include "skills/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoRotate::Update() {
    transform()->SetLocalRotation(transform()->localRotation() + Speed * static_cast<float>(Direction) * engine::Time::unscaledDeltaTime());
}
