#pragma once
// The after-image trail of a fighter's skeleton. The states start and stop it; it draws nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class GhostEffectSkeleton : public engine::Behaviour {
public:
    int DestroyFrame = 0;
    engine::Ref<engine::GameObject> SkeletonObject;  // the skeleton to copy

    void RunGhostFx(engine::Color /*color*/) {}
    void StopGhostFx() { mIsActive = false; }
    void SetSprSortingOrder(int /*order*/) {}
    bool isActive() const { return mIsActive; }

private:
    bool mIsActive = false;
    engine::Color mGhostColor;
    int mFrameSpawm = 2;
};
