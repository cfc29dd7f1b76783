/*
 * Looks up the owning fighter once, in Awake, and keeps it.
 */
#include "fighters/HitboxArea.h"

#include "fighters/BaseCharacter.h"

void HitboxArea::Awake() { parent = GetComponentInParent<BaseCharacter>(); }
