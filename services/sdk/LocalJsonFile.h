#pragma once
// Reads a local JSON file the player may have edited: a missing file is no error, a file that is not JSON is.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Corvane::Sdk {

struct LocalJsonFile {
    std::optional<nlohmann::json> json;  // nullopt when the file is missing or does not parse
    std::string error;                   // set when it exists but does not parse, names the file
};

// The file's name under the data folder.
std::string DataFolderFile(const std::string& name);
LocalJsonFile ReadLocalJsonFile(const std::string& path);

}  // namespace Corvane::Sdk
