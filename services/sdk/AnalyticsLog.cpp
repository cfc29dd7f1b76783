#include "services/sdk/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Corvane::Sdk {

AnalyticsLog::AnalyticsLog(std::string path, bool enabled) : path_(std::move(path)), enabled_(enabled && !path_.empty()) {}

AnalyticsLog::~AnalyticsLog() { Close(); }

std::string AnalyticsLog::Line(const std::string& backend, const std::string& event, const EventParams& params) {
    EventParams line = EventParams::object();
    line["backend"] = backend;
    line["event"] = event;
    line["params"] = params.is_object() ? params : EventParams::object();
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void AnalyticsLog::Append(const std::string& backend, const std::string& event, const EventParams& params) {
    if (!enabled_) return;
    std::string line = Line(backend, event, params);
    std::lock_guard lock(mutex_);
    RotateIfFull(line.size());
    if (!EnsureOpen()) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) return Fail();
    size_ += static_cast<long>(line.size());
    if (batchDepth_ == 0 && std::fflush(file_) != 0) Fail();
}

void AnalyticsLog::BeginBatch() {
    std::lock_guard lock(mutex_);
    ++batchDepth_;
}

void AnalyticsLog::EndBatch() {
    std::lock_guard lock(mutex_);
    if (batchDepth_ > 0 && --batchDepth_ == 0 && file_ && std::fflush(file_) != 0) Fail();
}

bool AnalyticsLog::EnsureOpen() {
    if (file_) return true;
    if (failed_) return false;
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail();
        return false;
    }
    ::fchmod(fd, 0600);  // an older file keeps no wider rights
    struct stat info {};
    size_ = ::fstat(fd, &info) == 0 ? static_cast<long>(info.st_size) : 0;
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        ::close(fd);
        Fail();
        return false;
    }
    return true;
}

void AnalyticsLog::RotateIfFull(std::size_t nextBytes) {
    if (!EnsureOpen() || size_ + static_cast<long>(nextBytes) <= kRotateBytes || size_ == 0) return;
    Close();
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
}

void AnalyticsLog::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

void AnalyticsLog::Fail() {
    if (!failed_) engine::Log::Warning("Analytics log not writable, usage events are not kept: {}", std::filesystem::path(path_).filename().string());
    failed_ = true;
    Close();
}

}  // namespace Corvane::Sdk
