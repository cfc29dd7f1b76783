#pragma once
// Per-victim record of a multi-hit skill: how many normal hits each fighter took and when the last one landed,
// so a skill spaces its hits on every victim on its own.

#include "engine/core/Object.h"

#include <cstdint>
#include <map>

class BaseCharacter;

class HitLedger {
public:
    struct Entry {
        int count = 0;
        float lastTime = 0;  // game seconds
    };

    // The victim's entry; a new victim starts with no hits at time 0.
    Entry& Of(const BaseCharacter* victim);
    // Counts a hit now when the victim's last one is more than `interval` ago; true when it counted.
    bool TryHit(const BaseCharacter* victim, float now, float interval);
    void Clear() { entries_.clear(); }

private:
    std::map<std::uint64_t, Entry> entries_;  // by the victim's instance id
};
