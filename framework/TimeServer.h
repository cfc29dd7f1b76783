#pragma once
// Network time for daily resets and event windows: asks three time services in turn and keeps the answer
// as an offset from the app's real running time, refreshed every 300 s.
//
// Its HTTP client is polled at the start of every frame through an input-phase frame hook, so a request
// finishes before the routines of that frame run, whether or not this component is enabled.

#include "framework/DateTime.h"
#include "framework/Singleton.h"
#include "framework/TimeServiceSettings.h"

#include "engine/core/Event.h"
#include "engine/platform/HttpClient.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

class TimeServer : public ManualSingletonMono<TimeServer> {
public:
    struct TimerServerFormat {
        enum class TimeTypeFormat {
            Second = 0,    // seconds since 1970-01-01 UTC
            Tick = 1,      // 100 ns ticks since 1970-01-01 UTC
            FileTime = 2,  // 100 ns intervals since 1601-01-01 UTC
        };
        std::string ServerURL;  // empty when the service cannot be asked; may carry a key, never logged
        std::string TimeField;
        TimeTypeFormat SecondTypeFormat = TimeTypeFormat::Second;
    };
    using TimeTypeFormat = TimerServerFormat::TimeTypeFormat;

    static constexpr float kRefreshSeconds = 300;
    static constexpr float kNextServiceSeconds = 5;
    static constexpr float kRoundFailedSeconds = 30;
    static constexpr float kOfflineSeconds = 30;
    // Answers outside these years (inclusive) are treated as garbage.
    static constexpr int kEarliestYear = 2020;
    static constexpr int kLatestYear = 2100;

    // A time service has answered in this run.
    bool IsServerTime() const { return mIsServerTime; }
    // The network time advanced by real time; meaningful only while IsServerTime.
    DateTime CurrentDateTime() const;

    // Before the first frame: other hosts or key, and another client (tests).
    void UseServices(const TimeServiceSettings& settings);
    void UseHttpClient(std::shared_ptr<engine::HttpClient> client);

    // The request addresses of the three services, in the order they are tried.
    static std::array<TimerServerFormat, TimeServiceSettings::kServiceCount> BuildServices(const TimeServiceSettings& settings);
    // The time in an answer, or nullopt when the answer is unusable.
    static std::optional<DateTime> ReadServerTime(const engine::HttpRequest& request, const TimerServerFormat& format);
    static std::optional<DateTime> TimeFromValue(std::int64_t value, TimeTypeFormat unit);

    void Awake() override;
    void Start() override;

private:
    engine::Routine CRRequestServerTime();
    engine::HttpRequestPtr SendRequest(const TimerServerFormat& service);
    void OnTimeReceived(DateTime time);
    // True when every service failed in a row.
    bool OnRequestFailed();

    std::array<TimerServerFormat, TimeServiceSettings::kServiceCount> mServerInfo;
    int mCurrentServerIndex = 0;
    bool mIsTimeUpdated = false;
    double mOffsetTime = 0;
    bool mIsServerTime = false;
    DateTime mBeginDefaultTime = DateTime::FromUnixSeconds(0);

    std::shared_ptr<engine::HttpClient> client_;
    engine::Subscription pollHook_;
};

}  // namespace Corvane
