#pragma once
// Whole-file reads and writes for files that must survive a crash: a write reaches the disk before it
// replaces anything, and no path is ever followed through a symlink.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::DurableFile {

enum class ReadResult { Missing, Read, Failed };

// Only a regular file that is no symlink and holds at most maxBytes is read. On Failed, error holds the
// reason and data is unchanged.
ReadResult ReadAll(const std::string& path, std::vector<std::uint8_t>& data, std::string& error, std::size_t maxBytes);
// Creates the file, which must not exist yet (never a symlink), writes every byte and flushes it to the disk.
bool WriteNew(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error);
// A name beside the target that no other write of this run or of another process uses.
std::string FreshTemporaryPath(const std::string& target);
// Written under a fresh name and renamed over the target, then the folder flushed: a stop at any point
// leaves the old file or the new one.
bool Replace(const std::string& folder, const std::string& target, const std::vector<std::uint8_t>& data,
             std::string& error);
// Atomic within one folder; an existing target is replaced, a symlink there as the link itself.
bool Rename(const std::string& from, const std::string& to, std::string& error);
// Makes the renames in the folder durable.
bool SyncFolder(const std::string& folder, std::string& error);
void RemoveQuietly(const std::string& path);
// Tests: every write, rename and removal fails as on a read-only file system (root ignores permissions).
void SetReadOnlyForTests(bool readOnly);

// The names in the folder that start with the prefix.
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix);

}  // namespace engine::DurableFile
