#pragma once
// Marks the object of a template from which bullets are scattered; it carries nothing and does nothing.

#include "engine/core/Behaviour.h"

class SpawnRandomBullet : public engine::Behaviour {};
