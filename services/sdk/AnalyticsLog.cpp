/*
 * Formats usage events as JSON lines and appends them to one file that is opened when first
 * needed. Append builds the line before taking the mutex, then rotates, opens, writes and, outside
 * a batch, flushes under it. The private helpers take no lock themselves, so a new caller of them
 * must hold it. The first failed open, write or flush closes the file for good, and later events
 * are dropped without another warning.
 */
#include "services/sdk/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>

namespace Corvane::Sdk {

AnalyticsLog::AnalyticsLog(std::string path, bool enabled) : path_(std::move(path)), enabled_(enabled && !path_.empty()) {}

AnalyticsLog::~AnalyticsLog() { Close(); }

namespace {

// Makes the JSON writer substitute invalid UTF-8 where its default would throw.
constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

// Names are plain almost always; only the others go through the JSON escaper.
void AppendQuoted(std::string& out, const std::string& text) {
    bool plain = std::none_of(text.begin(), text.end(), [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
    if (!plain) {
        out += nlohmann::json(text).dump(-1, ' ', false, kReplace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// Flat text and whole-number values, the usual case, are written directly; anything else by the JSON writer.
void AppendValue(std::string& out, const EventParams& value) {
    if (value.is_string()) return AppendQuoted(out, value.get_ref<const std::string&>());
    if (value.is_number_integer()) {
        // The longest values, the largest unsigned one and the smallest signed one, both take 20
        // characters, so to_chars does not run out of room.
        char digits[24];
        // Unsigned numbers are read as such because those above the signed 64-bit maximum would
        // not fit the other branch.
        auto end = value.is_number_unsigned() ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>()).ptr
                                              : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>()).ptr;
        out.append(digits, end);
        return;
    }
    out += value.dump(-1, ' ', false, kReplace);
}

void AppendParams(std::string& out, const EventParams& params) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : params.items()) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, key);
        out += ':';
        AppendValue(out, value);
    }
    out += '}';
}

}  // namespace

// Written by hand rather than through a JSON object: no copy of the parameters.
std::string AnalyticsLog::Line(const std::string& backend, const std::string& event, const EventParams& params) {
    std::string line;
    line.reserve(160 + backend.size() + event.size());
    line += "{\"backend\":";
    AppendQuoted(line, backend);
    line += ",\"event\":";
    AppendQuoted(line, event);
    line += ",\"params\":";
    // Parameters that are not an object, such as a default-constructed null, are written as {} so
    // that each line has the same shape.
    if (params.is_object())
        AppendParams(line, params);
    else
        line += "{}";
    line += "}\n";
    return line;
}

void AnalyticsLog::Append(const std::string& backend, const std::string& event, const EventParams& params) {
    if (!enabled_) return;
    std::string line = Line(backend, event, params);
    std::lock_guard lock(mutex_);
    // Done before the write so that a line is never split between the old file and the new one.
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
    // Batches may nest: only the outermost end flushes. The depth test keeps an unmatched call
    // from going below zero, and file_ is null when nothing was opened.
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
    // Counting starts at the length already on disk, so the size limit also holds across runs.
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
    // Opening first makes size_ known. At 1,048,500 bytes a 100-byte line would pass 1,048,576 and
    // rotates. An empty file is not rotated, so a line longer than the limit is still written.
    if (!EnsureOpen() || size_ + static_cast<long>(nextBytes) <= kRotateBytes || size_ == 0) return;
    Close();
    std::error_code ec;
    // The rename replaces an earlier .1 file, so one old file is kept at most. Append then opens a
    // new file under the plain name.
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
