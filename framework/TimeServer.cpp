/*
 * Keeps a clock based on web time services instead of the device's own date. A routine asks one
 * service at a time, reads a whole number from its JSON answer, and turns it into a date. A good
 * answer is stored as an offset to the engine's running time, so the clock advances between
 * requests without further network use. A failure moves on to the next service, and the old offset
 * stays in use. Awake builds the service table before Start launches the routine; another HTTP
 * client must be supplied before Start.
 */
#include "framework/TimeServer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Reachability.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Corvane {
namespace {

constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;

std::int64_t UnixEpochTicks() { return DateTime::FromUnixSeconds(0).Ticks(); }
std::int64_t FileTimeEpochTicks() { return DateTime::FromParts(1601, 1, 1)->Ticks(); }

// The ticks of value units after the epoch, when they stay within the calendar.
std::optional<DateTime> AfterEpoch(std::int64_t epochTicks, std::int64_t value, std::int64_t ticksPerUnit) {
    // The limits are found by division before anything is multiplied, so a huge value cannot
    // overflow. For seconds since 1970 they are -62135596800 and 253402300799, the first and last
    // seconds of the calendar.
    const std::int64_t lowest = -epochTicks / ticksPerUnit;
    const std::int64_t highest = (DateTime::MaxValue().Ticks() - epochTicks) / ticksPerUnit;
    if (value < lowest || value > highest) return std::nullopt;
    return DateTime::FromTicks(epochTicks + value * ticksPerUnit);
}

std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
    // Tested first because the JSON library counts unsigned numbers as integers too, and one above
    // the signed maximum would wrap. Decimals and quoted numbers give nullopt.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

bool IsSuccessStatus(long status) { return status >= 200 && status < 300; }

}  // namespace

DateTime TimeServer::CurrentDateTime() const {
    return mBeginDefaultTime.AddSeconds(mOffsetTime + engine::Time::realtimeSinceStartupAsDouble());
}

void TimeServer::Awake() {
    // The base call registers this instance, which I() depends on.
    ManualSingletonMono<TimeServer>::Awake();
    UseServices(TimeServiceSettings::Load());
}

void TimeServer::Start() {
    // A client supplied earlier through UseHttpClient is kept.
    if (!client_) client_ = std::make_shared<engine::CurlHttpClient>();
    // The client is polled each frame while the routine waits for its requests. The hook holds its
    // own reference, so the client lives as long as the hook.
    pollHook_ = engine::Application::Current().AddFrameHook(engine::FramePhase::Input, [client = client_] { client->Poll(); });
    StartRoutine(CRRequestServerTime());
}

void TimeServer::UseServices(const TimeServiceSettings& settings) { mServerInfo = BuildServices(settings); }

void TimeServer::UseHttpClient(std::shared_ptr<engine::HttpClient> client) {
    // The running routine waits on the first client's requests, so it cannot change hands.
    if (pollHook_.Active()) {
        engine::Log::Warning("Time server already started");
        return;
    }
    client_ = std::move(client);
}

std::array<TimeServer::TimerServerFormat, TimeServiceSettings::kServiceCount> TimeServer::BuildServices(
    const TimeServiceSettings& settings) {
    // The rows match the settings' hosts by index, and each starts as a path that gets its host in
    // front below.
    std::array<TimerServerFormat, TimeServiceSettings::kServiceCount> services{{
        {"/api/ip", "unixtime", TimeTypeFormat::Second},
        {"/api/json/utc/now", "currentFileTime", TimeTypeFormat::FileTime},
        {"/v2.1/get-time-zone?key=" + settings.key + "&format=json&by=zone&zone=Atlantic%2FAzores", "timestamp",
         TimeTypeFormat::Second},
    }};
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (TimeServiceSettings::IsValidHost(settings.hosts[i])) {
            services[i].ServerURL = settings.hosts[i] + services[i].ServerURL;
        } else {
            engine::Log::Warning("Time service {} has no valid host", i);
            // An empty address marks the service as unusable; SendRequest then returns null and
            // the routine moves on.
            services[i].ServerURL.clear();
        }
    }
    if (!TimeServiceSettings::IsValidKey(settings.key)) {
        if (settings.key.empty())
            engine::Log::Info("Time service 2 has no key");
        else
            engine::Log::Warning("Time service 2 key is malformed");
        // Only the third service carries the key in its address, so the other two work without
        // one.
        services[2].ServerURL.clear();
    }
    return services;
}

std::optional<DateTime> TimeServer::ReadServerTime(const engine::HttpRequest& request, const TimerServerFormat& format) {
    // An error page is never a time, whatever its body holds.
    if (!request.HasAnswer() || !IsSuccessStatus(request.StatusCode())) return std::nullopt;
    // With exceptions turned off, broken JSON yields a discarded value, which the object test then
    // rejects.
    auto answer = nlohmann::json::parse(request.Body(), nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    auto field = answer.find(format.TimeField);
    if (field == answer.end()) return std::nullopt;
    auto value = WholeNumber(*field);
    if (!value) return std::nullopt;
    // A clock that far off is a broken service, and the daily resets would follow it.
    auto time = TimeFromValue(*value, format.SecondTypeFormat);
    if (!time || time->Year() < kEarliestYear || time->Year() > kLatestYear) return std::nullopt;
    return time;
}

// The same number means different instants by unit: 10,000,000 is 1 s after the epoch in ticks,
// but about 116 days in seconds.
std::optional<DateTime> TimeServer::TimeFromValue(std::int64_t value, TimeTypeFormat unit) {
    switch (unit) {
    case TimeTypeFormat::Second: return AfterEpoch(UnixEpochTicks(), value, kTicksPerSecond);
    case TimeTypeFormat::Tick: return AfterEpoch(UnixEpochTicks(), value, 1);
    case TimeTypeFormat::FileTime:
        if (value < 0) return std::nullopt;  // file times start at their epoch
        return AfterEpoch(FileTimeEpochTicks(), value, 1);
    }
    return std::nullopt;
}

engine::Routine TimeServer::CRRequestServerTime() {
    for (;;) {
        if (engine::Reachability::InternetReachability() == engine::NetworkReachability::NotReachable) {
            // Being offline is not a service failure: the index stays, and the same service is
            // asked once the network returns.
            co_await engine::WaitForSeconds{kOfflineSeconds};
            continue;
        }
        // A copy, so the answer is read in the format it was requested with even if UseServices
        // replaces the table during the wait.
        const TimerServerFormat service = mServerInfo[static_cast<std::size_t>(mCurrentServerIndex)];
        engine::HttpRequestPtr request = SendRequest(service);
        if (request) {
            // The condition holds the request by value, keeping it alive until it is done.
            engine::WaitUntil answered{[request] { return request->IsDone(); }};
            co_await answered;
        }
        std::optional<DateTime> time = request ? ReadServerTime(*request, service) : std::nullopt;
        if (time) {
            OnTimeReceived(*time);
            // The index is unchanged after a success, so the next refresh asks the same service.
            co_await engine::WaitForSeconds{kRefreshSeconds};
        } else {
            // A short list of failures uses one wait between services and another once the list
            // has wrapped around.
            const float wait = OnRequestFailed() ? kRoundFailedSeconds : kNextServiceSeconds;
            co_await engine::WaitForSeconds{wait};
        }
    }
}

engine::HttpRequestPtr TimeServer::SendRequest(const TimerServerFormat& service) {
    if (service.ServerURL.empty()) return nullptr;
    return client_->Get(service.ServerURL);
}

void TimeServer::OnTimeReceived(DateTime time) {
    // Stays set after later failures, while mIsTimeUpdated tells whether the latest attempt
    // succeeded.
    mIsServerTime = true;
    mIsTimeUpdated = true;
    // Uptime is subtracted here because CurrentDateTime adds it again. If the server is 100 s past
    // the base and uptime is 30 s, the offset is 70; at uptime 45 s the clock reads base + 115 s.
    mOffsetTime = (time - mBeginDefaultTime).TotalSeconds() - engine::Time::realtimeSinceStartupAsDouble();
}

bool TimeServer::OnRequestFailed() {
    engine::Log::Warning("Time service {} failed", mCurrentServerIndex);
    mIsTimeUpdated = false;
    mCurrentServerIndex = (mCurrentServerIndex + 1) % TimeServiceSettings::kServiceCount;
    // True when the index wraps to 0. Failures that begin at a later service reach this point
    // before the earlier ones have been tried again.
    return mCurrentServerIndex == 0;
}

}  // namespace Corvane
