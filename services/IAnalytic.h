/*
 * Defines the interface through which the tracking manager starts its back-ends, sends them events
 * and tells them of pauses.
 */
#pragma once
// One analytics back-end of the tracking manager.

#include "services/sdk/AnalyticsSdks.h"

#include <string>
#include <vector>

namespace Corvane::Analytics {

using Params = Sdk::EventParams;

class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual bool InitSuccess() const = 0;
    virtual void SetInitSuccess(bool success) = 0;
    virtual void Init(const std::vector<std::string>& args) = 0;
    // Passes an empty object, so a back-end implements just the two-argument form. That override
    // hides this overload in the subclass unless it adds a using declaration.
    void TrackEvent(const std::string& eventName) { TrackEvent(eventName, Params::object()); }
    virtual void TrackEvent(const std::string& eventName, const Params& parameters) = 0;
    virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace Corvane::Analytics
