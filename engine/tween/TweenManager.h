#pragma once
// Runs every tween once per frame in the application's tween phase, each on scaled or unscaled time.
// One manager per application: it starts with the first tween of a run and goes with the application.

#include "engine/core/Event.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::tween {

class Tween;

class TweenManager {
public:
    // The current application's manager, made on first use; null when there is no application.
    static TweenManager* Current();

    // Runs the tween from the next tween phase on (this frame's when added before it).
    void Add(std::shared_ptr<Tween> tween);
    // Kills the running tweens of a target (not those inside sequences); the number killed.
    int KillTweensOf(const void* targetId, bool complete);
    std::size_t ActiveCount() const;

    void Update();

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;  // while updating
    bool updating_ = false;
    Subscription hook_;
};

}  // namespace engine::tween
