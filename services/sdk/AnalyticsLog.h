#pragma once
// The local analytics back-ends' common file: one JSON line {backend, event, params} per event and back-end,
// in analytics.jsonl of the data folder, readable by the owner only, moved to analytics.jsonl.1 at 1 MB.
// Lines are flushed at the end of each batch (one event to every back-end), or at once outside a batch.

#include "services/sdk/AnalyticsSdks.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Corvane::Sdk {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr long kRotateBytes = 1024 * 1024;

    // An empty path or enabled false writes nothing.
    AnalyticsLog(std::string path, bool enabled);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Any thread.
    void Append(const std::string& backend, const std::string& event, const EventParams& params);
    void BeginBatch();
    void EndBatch();

    class Batch {
    public:
        explicit Batch(AnalyticsLog* log) : log_(log) {
            if (log_) log_->BeginBatch();
        }
        ~Batch() {
            if (log_) log_->EndBatch();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        AnalyticsLog* log_;
    };

    static std::string Line(const std::string& backend, const std::string& event, const EventParams& params);

private:
    bool EnsureOpen();
    void RotateIfFull(std::size_t nextBytes);
    void Close();
    void Fail();

    std::mutex mutex_;
    const std::string path_;
    const bool enabled_;
    std::FILE* file_ = nullptr;
    long size_ = 0;
    int batchDepth_ = 0;
    bool failed_ = false;  // logged once, then quiet
};

}  // namespace Corvane::Sdk
