/*
 * Answers the backend's start-up check, configuration and messaging calls from local data, running
 * the completions on a worker. Configuration values move in stages: Fetch reads the file into
 * fetched_, Activate copies that to active_, and reads look there first and then in the defaults.
 * The mutex guards these maps because the file is read on the worker while values are asked for
 * elsewhere. A fetch has no effect on reads until it has finished and Activate is called.
 */
#include "services/sdk/LocalBackendSdks.h"

#include "engine/core/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "services/sdk/LocalJsonFile.h"

#include <fmt/format.h>

#include <random>

namespace Corvane::Sdk {
namespace {

// The log's listeners belong to the main thread.
void WarnOnMainThread(std::string text) {
    MainThreadDispatcher::Enqueue([text = std::move(text)] { engine::Log::Warning(text); });
}

std::optional<RemoteValue> ToRemoteValue(const nlohmann::json& value) {
    if (value.is_boolean()) return RemoteValue{value.get<bool>()};
    // The JSON type decides, not the value: 3 is taken, 3.0 is a floating number and is refused.
    if (value.is_number_integer()) return RemoteValue{value.get<std::int64_t>()};
    return std::nullopt;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "UnavailableOther";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Invalid: return "Invalid";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
    }
    return "Error";
}

void LocalBackendSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
    worker_.Post(0, [done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

LocalRemoteConfigSdk::LocalRemoteConfigSdk() : path_(DataFolderFile(kFileName)) {}

void LocalRemoteConfigSdk::SetDefaults(const std::map<std::string, RemoteValue>& defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = defaults;
}

void LocalRemoteConfigSdk::Fetch(std::function<void(FetchInfo)> done) {
    worker_.Post(0, [this, done = std::move(done)] {
        // The values are stored and the mutex is released before done runs, so done may call
        // Activate directly.
        FetchInfo info = ReadFile();
        if (done) done(info);
    });
}

FetchInfo LocalRemoteConfigSdk::ReadFile() {
    LocalJsonFile file = ReadLocalJsonFile(path_);
    FetchInfo failed{FetchStatus::Failure, FetchFailureReason::Error, 0};
    if (!file.error.empty()) {
        WarnOnMainThread("Remote configuration " + file.error);
        return failed;
    }
    // Collected apart and moved in as a whole, so a file that fails halfway leaves the previously
    // fetched values untouched.
    std::map<std::string, RemoteValue> values;
    // Without a file and without an error the fetch succeeds with no values; after Activate, reads
    // then fall back to the defaults.
    if (file.json) {
        if (!file.json->is_object()) {
            WarnOnMainThread(fmt::format("Remote configuration {} is not an object, defaults stand", kFileName));
            return failed;
        }
        for (const auto& [key, value] : file.json->items()) {
            auto remote = ToRemoteValue(value);
            if (!remote) {
                WarnOnMainThread(fmt::format("Remote configuration {}: {} is neither true, false nor a whole number, defaults stand", kFileName, key));
                return failed;
            }
            values[key] = *remote;
        }
    }
    std::lock_guard lock(mutex_);
    fetched_ = std::move(values);
    // A default FetchInfo means Success; its reason field says nothing in that case.
    return {};
}

void LocalRemoteConfigSdk::Activate() {
    std::lock_guard lock(mutex_);
    // Copied and not moved, so a second Activate without a new fetch changes nothing. Before the
    // first successful fetch it copies an empty map.
    active_ = fetched_;
}

RemoteValue LocalRemoteConfigSdk::Value(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    // An unknown key reads as 0 from GetInt and false from GetBool.
    return RemoteValue{std::int64_t{0}};
}

bool LocalRemoteConfigSdk::GetBool(const std::string& key) {
    RemoteValue value = Value(key);
    // Either type can be read as the other: a stored 2 gives true here, and a stored true gives 1
    // in GetInt.
    return std::holds_alternative<bool>(value) ? std::get<bool>(value) : std::get<std::int64_t>(value) != 0;
}

std::int64_t LocalRemoteConfigSdk::GetInt(const std::string& key) {
    RemoteValue value = Value(key);
    return std::holds_alternative<std::int64_t>(value) ? std::get<std::int64_t>(value) : std::int64_t{std::get<bool>(value)};
}

void LocalMessagingSdk::Subscribe(std::function<void(const std::string&)> onToken, std::function<void(const std::string&)>) {
    // The token arrives half a second later from the worker: four random 32-bit numbers at 8 hex
    // digits each make 32 characters, new for each subscription.
    worker_.Post(0.5, [onToken = std::move(onToken)] {
        std::random_device device;
        if (onToken) onToken(fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device()));
    });
}

}  // namespace Corvane::Sdk
