/*
 * Keeps hit counts and times by victim id, creating entries on first lookup; a null victim uses
 * key 0.
 */
#include "skills/HitLedger.h"

#include "fighters/BaseCharacter.h"

HitLedger::Entry& HitLedger::Of(const BaseCharacter* victim) { return entries_[victim ? victim->GetInstanceID() : 0]; }

bool HitLedger::TryHit(const BaseCharacter* victim, float now, float interval) {
    Entry& entry = Of(victim);
    if (now - entry.lastTime <= interval) return false;
    ++entry.count;
    entry.lastTime = now;
    return true;
}
