/*
 * Builds paths under the platform's data folder and loads JSON from disk, reporting failures
 * through the result rather than by throwing.
 */
#include "services/sdk/LocalJsonFile.h"

#include "engine/platform/Platform.h"

#include <filesystem>
#include <fstream>

namespace Corvane::Sdk {

std::string DataFolderFile(const std::string& name) {
    return (std::filesystem::path(engine::Platform::PersistentDataPath()) / name).string();
}

LocalJsonFile ReadLocalJsonFile(const std::string& path) {
    LocalJsonFile result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value to
    // test for.
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) {
        result.error = std::filesystem::path(path).filename().string() + " is not JSON, defaults stand";
        return result;
    }
    result.json = std::move(parsed);
    return result;
}

}  // namespace Corvane::Sdk
