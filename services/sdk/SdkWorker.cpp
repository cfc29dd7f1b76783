/*
 * Runs posted jobs one at a time on a single thread, sleeping until the earliest is due or a new
 * one arrives. The destructor waits for the running job to finish and drops those still queued.
 */
#include "services/sdk/SdkWorker.h"

#include <algorithm>

namespace Corvane::Sdk {

SdkWorker::SdkWorker() : thread_([this] { Run(); }) {}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkWorker::Post(double delaySeconds, std::function<void()> job) {
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(delaySeconds, 0.0)));
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace(std::make_pair(Clock::now() + delay, nextId_++), std::move(job));
    }
    wake_.notify_all();
}

void SdkWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return;
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = jobs_.begin();
        if (first->first.first > Clock::now()) {
            // Posting wakes this wait too, so an earlier job is noticed: one due in 1 s overtakes
            // one due in 5 s.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        std::function<void()> job = std::move(first->second);
        jobs_.erase(first);
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace Corvane::Sdk
