#pragma once
// Whole-file reads and writes for the save files: a write reaches the disk before it replaces anything.

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::SaveFileIO {

enum class ReadResult { Missing, Read, Failed };

// On Failed, error holds the system's message and data is unchanged.
ReadResult ReadAll(const std::string& path, std::vector<std::uint8_t>& data, std::string& error);
// Creates or truncates the file, writes every byte and flushes it to the disk.
bool WriteSynced(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error);
// Atomic within one folder; an existing target is replaced.
bool Rename(const std::string& from, const std::string& to, std::string& error);
// Makes the renames in the folder durable.
bool SyncFolder(const std::string& folder, std::string& error);
void RemoveQuietly(const std::string& path);

}  // namespace Corvane::SaveFileIO
