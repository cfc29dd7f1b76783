/*
 * Turns relative paths into files, parsed JSON or object trees. A file request passes the path
 * check, then the search through the roots, and JSON text must keep its limits before it reaches
 * the parser. Roots, templates and the asset cache live in function-local statics, created on
 * first use, so code that runs during static initialisation can already use them. Failures are
 * logged and come back as null or an empty optional.
 */
#include "engine/resources/Resources.h"

#include "BuildInfo.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Application.h"
#include "engine/resources/DocumentLimits.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::vector<std::filesystem::path>& RootList() {
    // Runs once, on the first call, so a later change of the environment variable has no effect. A
    // variable that is set but empty counts as unset.
    static std::vector<std::filesystem::path> roots = [] {
        std::vector<std::filesystem::path> r{build::kGeneratedAssetDir};
        const std::string& variable = AppIdentity::Current().assetDirVariable;
        const char* override = variable.empty() ? nullptr : std::getenv(variable.c_str());
        r.emplace_back(override && *override ? override : build::kAssetDir);
        return r;
    }();
    return roots;
}

// std::less<> lets find take a string_view without building a string for the lookup.
std::map<std::string, Resources::TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    return templates;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    RootList() = std::move(roots);
    // Loaded assets and remembered failures both came from the old roots and would otherwise hide
    // what the new ones hold.
    ClearCache();
}

std::vector<std::filesystem::path> Resources::Roots() { return RootList(); }

bool Resources::IsValidPath(std::string_view path) {
    // Joining a root with an absolute path would drop the root, and a colon could name a drive on
    // Windows.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Compares whole parts, so "a/../b" is refused while "a..b" passes. A trailing slash
        // leaves an empty last part, which is accepted.
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
    if (!IsValidPath(path)) return std::nullopt;
    for (auto& root : RootList()) {
        // The extension is appended, not replaced: "a.b" with ".json" looks for "a.b.json". The
        // first root that has the file wins.
        std::filesystem::path file = root / (std::string(path) + std::string(extension));
        std::error_code ec;
        // With an error code the test does not throw; a root that cannot be examined counts as not
        // having the file.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::ResolveOrLog(std::string_view path, std::string_view extension) {
    // Resolve checks the path too, but returns the same null for a bad path and a missing file;
    // testing here gives each its own message.
    if (!IsValidPath(path)) {
        Log::Error("Asset path refused: {}", path);
        return std::nullopt;
    }
    auto file = Resolve(path, extension);
    if (!file) Log::Error("Asset not found: {}", path);
    return file;
}

std::optional<std::string> Resources::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Asset unreadable: {}", file.string());
        return std::nullopt;
    }
    std::ostringstream out;
    // An empty file yields an empty string, not null; ParseJson then reports it as not JSON.
    out << in.rdbuf();
    return out.str();
}

std::optional<nlohmann::json> Resources::ParseJson(std::string_view text, std::string_view path) {
    if (auto broken = DocumentLimits{.maxBytes = kMaxJsonAssetBytes}.CheckJsonText(text)) {
        Log::Error("Asset {} rejected: {}", path, *broken);
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which has to be tested
    // before use.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Asset {} is malformed: not JSON", path);
        return std::nullopt;
    }
    return json;
}

std::optional<nlohmann::json> Resources::ReadJson(const std::filesystem::path& file, std::string_view path) {
    std::error_code ec;
    // If the size cannot be read, ec is set and this check is passed over, leaving ReadText to
    // report a file that will not open. The order matters: ec is only meaningful after file_size
    // has run.
    if (std::filesystem::file_size(file, ec) > kMaxJsonAssetBytes && !ec) {
        Log::Error("Asset {} rejected: larger than {} bytes", path, kMaxJsonAssetBytes);
        return std::nullopt;
    }
    auto text = ReadText(file);
    return text ? ParseJson(*text, path) : std::nullopt;
}

// One cache serves all asset types, because the key pairs the path with the type.
Resources::CacheData& Resources::Cache() {
    static CacheData cache;
    return cache;
}

// Assets already handed out stay alive through their shared pointers, but the next Load of the
// same path reads the file again and gives a new object.
void Resources::ClearCache() {
    Cache().loaded.clear();
    Cache().failed.clear();
}

// Registering a path again replaces its earlier builder.
void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) { Templates()[std::move(path)] = std::move(builder); }

bool Resources::HasTemplate(std::string_view path) { return Templates().find(path) != Templates().end(); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    if (!IsValidPath(path)) {
        Log::Error("Template path refused: {}", path);
        return nullptr;
    }
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error("Template not found: {}", path);
        return nullptr;
    }
    auto& app = Application::Current();
    app.BeginBuild();
    GameObject* root = it->second(parent);
    // The build is closed before the result is looked at, so a builder that returns null still
    // ends it.
    app.EndBuild();
    if (!root) Log::Error("Template built nothing: {}", path);
    return root;
}

}  // namespace engine
