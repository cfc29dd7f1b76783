/*
 * Reads and replaces whole files through POSIX calls, reporting failures as a result and a
 * message. A lasting replacement needs three calls in order: WriteSynced to a second name in the
 * same folder, Rename over the real one, then SyncFolder. FileHandle owns the descriptor in each
 * function that opens one, so early returns need no cleanup.
 */
#include "framework/save/SaveFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Corvane::SaveFileIO {
namespace {

// Must run straight after the failed call, before anything else can change errno.
std::string SystemError(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Closes on every path out; a close error on a written file is reported by the writer.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The descriptor is given up before closing, so the destructor does not close it a second
    // time, even when close reports an error.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

ReadResult ReadAll(const std::string& path, std::vector<std::uint8_t>& data, std::string& error) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = SystemError("open");
        return ReadResult::Failed;
    }
    struct stat info {};
    // A folder can be opened read-only without an error, so the type is checked before reading.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return ReadResult::Failed;
    }
    // Collected apart from data, so a failure halfway leaves the caller's buffer as it was.
    std::vector<std::uint8_t> read;
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError("read");
            return ReadResult::Failed;
        }
        read.insert(read.end(), buffer, buffer + n);
    }
    data = std::move(read);
    return ReadResult::Read;
}

bool WriteSynced(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error) {
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        error = SystemError("open");
        return false;
    }
    std::size_t written = 0;
    while (written < data.size()) {
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next turn starts
        // at offset 4096 with 5904 left.
        ssize_t n = ::write(file.get(), data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemError("write");
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file.get()) != 0) {
        error = SystemError("fsync");
        return false;
    }
    if (!file.Close()) {
        error = SystemError("close");
        return false;
    }
    return true;
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = SystemError("rename");
    return false;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Flushing a file does not cover its name, which lives in the folder, so the folder is flushed
    // too.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = SystemError("folder sync");
        return false;
    }
    return true;
}

void RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace Corvane::SaveFileIO
