#pragma once
// The live instances of one skill class in the order they were created, so a helper skill finds the newest
// one of its own owner rather than whichever any fighter made last.

#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

class BaseCharacter;

template <typename Skill>
class OwnedInstances {
public:
    void Add(Skill* skill) {
        Prune();
        live_.emplace_back(skill);
    }
    Skill* Latest() {
        Prune();
        return live_.empty() ? nullptr : live_.back().get();
    }
    Skill* LatestOf(const BaseCharacter* owner) {
        Prune();
        for (auto it = live_.rbegin(); it != live_.rend(); ++it)
            if (owner && it->get()->owner() == owner) return it->get();
        return nullptr;
    }

private:
    // Destroyed instances read as null.
    void Prune() {
        live_.erase(std::remove_if(live_.begin(), live_.end(), [](const engine::Ref<Skill>& s) { return !s; }), live_.end());
    }

    std::vector<engine::Ref<Skill>> live_;
};
