/*
 * Reads whole files under a size limit and replaces files by way of a temporary one. Replace
 * chains the writing steps: WriteNew fills and flushes a freshly named file, Rename puts it over
 * the target, and SyncFolder flushes the folder's entry. The order matters, since a rename before
 * the flush could leave the target's name on incomplete data after a power cut. One atomic flag
 * makes the writing, renaming and removing calls refuse or do nothing.
 */
#include "engine/platform/DurableFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine::DurableFile {
namespace {

std::atomic<bool> gReadOnly{false};

// Call it straight after the failing step, before another call can change errno.
std::string SystemError(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Sets errno to EROFS so that the text matches what a real read-only file system would give.
bool RefusedAsReadOnly(const char* step, std::string& error) {
    if (!gReadOnly) return false;
    errno = EROFS;
    error = SystemError(step);
    return true;
}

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
    // fd_ is cleared before closing so that the destructor cannot close the same number again,
    // which may by then belong to another file.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads to the end, but never more than limit + 1 bytes: a file that grows while it is read is still caught.
bool ReadUpTo(int fd, std::size_t limit, std::vector<std::uint8_t>& out, std::string& error) {
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (errno == EINTR) continue;
            error = SystemError("read");
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
        if (out.size() > limit) {
            error = "larger than the limit";
            return false;
        }
    }
}

}  // namespace

ReadResult ReadAll(const std::string& path, std::vector<std::uint8_t>& data, std::string& error, std::size_t maxBytes) {
    // Non-blocking so that a planted pipe cannot hold the open; the type test below refuses it.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.get() < 0) {
        // Under a folder that is no folder there is no file either.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        // O_NOFOLLOW makes open fail with ELOOP when the path names a symlink.
        error = errno == ELOOP ? std::string("a symlink") : SystemError("open");
        return ReadResult::Failed;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file tested is the file that gets read even
    // if the name is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return ReadResult::Failed;
    }
    // Turns a big file away before memory is reserved for it. The size is only a snapshot, so
    // ReadUpTo checks again while reading.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        error = "larger than the limit";
        return ReadResult::Failed;
    }
    std::vector<std::uint8_t> read;
    read.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadUpTo(file.get(), maxBytes, read, error)) return ReadResult::Failed;
    data = std::move(read);
    return ReadResult::Read;
}

bool WriteNew(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error) {
    if (RefusedAsReadOnly("open", error)) return false;
    // O_EXCL makes the open fail if the name is already taken; 0600 leaves access to the owner
    // alone.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        error = SystemError("open");
        return false;
    }
    std::size_t written = 0;
    // One write may take fewer bytes than offered. If 4096 of 10000 are taken, the next call
    // starts at offset 4096 with 5904 left. Empty data skips the loop and still gives a flushed,
    // empty file.
    while (written < data.size()) {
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
    // Closed by hand because the destructor would drop an error reported here.
    if (!file.Close()) {
        error = SystemError("close");
        return false;
    }
    return true;
}

// The process id separates running processes, the counter the calls within one, and the salt
// separate runs that get the same id. The third call for "save" in process 812 gives
// "save.tmp-812-2-" and the salt in hex. Staying in the target's folder keeps the rename within
// one file system.
std::string FreshTemporaryPath(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long salt = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u-%llx", static_cast<long>(::getpid()), counter++, salt);
    return target + suffix;
}

bool Replace(const std::string& folder, const std::string& target, const std::vector<std::uint8_t>& data,
             std::string& error) {
    const std::string temporary = FreshTemporaryPath(target);
    if (!WriteNew(temporary, data, error) || !Rename(temporary, target, error)) {
        RemoveQuietly(temporary);
        return false;
    }
    // If only this step fails, the target already holds the new data, but the rename may not be
    // durable yet.
    return SyncFolder(folder, error);
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    if (RefusedAsReadOnly("rename", error)) return false;
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = SystemError("rename");
    return false;
}

bool SyncFolder(const std::string& folder, std::string& error) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = SystemError("folder sync");
        return false;
    }
    return true;
}

void RemoveQuietly(const std::string& path) {
    if (!gReadOnly) ::unlink(path.c_str());
}

void SetReadOnlyForTests(bool readOnly) { gReadOnly = readOnly; }

// A folder that cannot be opened gives an empty list, just like one without a match. The order is
// whatever readdir returns, and an empty prefix also matches "." and "..".
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

}  // namespace engine::DurableFile
