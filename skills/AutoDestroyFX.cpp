/*
 * Schedules its object's destruction once, when the effect starts.
 */
#include "skills/AutoDestroyFX.h"

#include "engine/core/Application.h"

void AutoDestroyFX::Start() { engine::Destroy(gameObject(), lifeTime); }
