#pragma once
// A component with the frame lifecycle and routines.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, awake, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Runs the routine's first step at once; the routine then resumes once per frame after Update.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Application;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    std::size_t updateIndex_ = 0;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace engine
