#pragma once
// Removes an effect when its skeleton animation first completes, on any track.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class SkeletonAutoDestroy : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Subscription onComplete_;
};
