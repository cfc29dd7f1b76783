#pragma once
// The start gate of the backend services: one dependency check, then everyone who waited is called, in the
// order they asked. Any thread may ask.

#include "services/sdk/BackendSdks.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::BackendService {

class BackendInstance {
public:
    static bool HasInstance();
    static bool IsInitializing();
    // Runs the callback once the backend services have started: at once (on this thread) when they have,
    // else on the thread that completes the check.
    static void ChecAndTryInit(std::function<void()> callback);
    // Forgets the start and the waiting callbacks (tests; each makes a fresh game).
    static void Reset();

private:
    static void OnCheckDone(Sdk::DependencyStatus status);

    static inline std::mutex mutex_;
    static inline bool sInstance = false;
    static inline bool sIsInitializing = false;
    static inline std::vector<std::function<void()>> EventOnInitSuccess;
    static inline std::unique_ptr<Sdk::IBackendSdk> sdk_;
};

}  // namespace Corvane::BackendService
