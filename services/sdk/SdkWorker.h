#pragma once
// The thread a local stand-in SDK raises its events from: jobs run in the order they fall due, after a delay
// in real seconds. Jobs run without the worker's lock held, so a job may post again.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Corvane::Sdk {

class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Any thread. A negative delay counts as none.
    void Post(double delaySeconds, std::function<void()> job);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    // By due time, then by posting order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs_;
    std::uint64_t nextId_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Corvane::Sdk
