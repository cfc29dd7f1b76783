/*
 * Caches the fighter found up the parent chain on waking.
 */
#include "fighters/HitboxArea.h"

#include "engine/core/GameObject.h"
#include "fighters/BaseCharacter.h"

void HitboxArea::Awake() { parent = GetComponentInParent<BaseCharacter>(); }
