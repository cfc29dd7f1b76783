#pragma once
// Receives the animation-clip event "SetHitDataIndex" on the fighter's main animator object and hands its
// index to the fighter.

#include "engine/core/Behaviour.h"
#include "fighters/HitData.h"

#include <functional>

class RedirectHitDataIndex : public engine::Behaviour {
public:
    std::function<void(HitDataIndexName)> mCallback;

    void Init(std::function<void(HitDataIndexName)> callback) { mCallback = std::move(callback); }
    void SetHitDataIndex(int index) {
        if (mCallback) mCallback(static_cast<HitDataIndexName>(index));
    }
};
