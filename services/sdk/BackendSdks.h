#pragma once
// What the game asks of its backend SDK: the start-up dependency check, remote configuration and push
// messaging. Completions may come on any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Corvane::Sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class IBackendSdk {
public:
    virtual ~IBackendSdk() = default;
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
const char* FetchFailureReasonName(FetchFailureReason reason);

struct FetchInfo {
    FetchStatus status = FetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Error;
    double throttleEndTime_ = 0;  // seconds since 0001-01-01 UTC
};

using RemoteValue = std::variant<bool, std::int64_t>;

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    virtual void SetDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
    virtual void Fetch(std::function<void(FetchInfo)> done) = 0;
    // Makes the last fetched values the ones read.
    virtual void Activate() = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::int64_t GetInt(const std::string& key) = 0;
};

class IMessagingSdk {
public:
    virtual ~IMessagingSdk() = default;
    virtual void Subscribe(std::function<void(const std::string& token)> onToken, std::function<void(const std::string& message)> onMessage) = 0;
};

}  // namespace Corvane::Sdk
