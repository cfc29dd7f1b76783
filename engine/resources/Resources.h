#pragma once
// Assets by relative path: JSON records loaded once and shared for the whole run, and object templates
// (code-registered builders) that Instantiate turns into object trees.

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// How an asset type is read from its file. JSON records by default; other types specialise this.
template <typename T, typename = void>
struct AssetLoader {
    static constexpr const char* kExtension = ".json";
    static std::shared_ptr<T> Load(const std::filesystem::path& file, std::string_view path);
};

class Resources {
public:
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

    // Searched in order; by default the build's generated content, then the source tree's assets folder
    // (the application's content-folder variable overrides the latter).
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static std::vector<std::filesystem::path> Roots();

    // Relative, non-empty, no ".." part, no backslash or NUL.
    static bool IsValidPath(std::string_view path);
    static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension);

    // The same path always gives the same object; a missing or malformed asset is logged once and gives null.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        Key key{std::string(path), std::type_index(typeid(T))};
        auto& c = Cache();
        if (auto it = c.loaded.find(key); it != c.loaded.end()) return std::static_pointer_cast<T>(it->second);
        if (c.failed.count(key)) return nullptr;
        std::shared_ptr<T> asset;
        if (auto file = ResolveOrLog(path, AssetLoader<T>::kExtension)) asset = AssetLoader<T>::Load(*file, path);
        if (!asset) {
            c.failed.insert(key);
            return nullptr;
        }
        c.loaded[key] = std::const_pointer_cast<std::remove_const_t<T>>(asset);
        return asset;
    }
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path) { return Load<const nlohmann::json>(path); }
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // JSON assets (fighter definitions, data tables, layouts ...) are tens of kilobytes.
    static constexpr std::size_t kMaxJsonAssetBytes = 4u << 20;
    // The text parsed once it keeps the size and nesting limits; null, with a log line naming the path, when
    // it does not or is not JSON.
    static std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view path);
    // The same for a file, whose size is checked before it is read.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string_view path);

    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Builds the template's tree under the parent; its components wake up once the whole tree exists.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Tests start from a clean cache.
    static void ClearCache();

private:
    using Key = std::pair<std::string, std::type_index>;
    struct CacheData {
        std::map<Key, std::shared_ptr<void>> loaded;
        std::set<Key> failed;
    };
    static CacheData& Cache();
    static std::optional<std::filesystem::path> ResolveOrLog(std::string_view path, std::string_view extension);
};

template <typename T, typename E>
std::shared_ptr<T> AssetLoader<T, E>::Load(const std::filesystem::path& file, std::string_view path) {
    auto json = Resources::ReadJson(file, path);
    if (!json) return nullptr;
    try {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_same_v<Plain, nlohmann::json>)
            return std::make_shared<Plain>(std::move(*json));
        else
            return std::make_shared<Plain>(json->get<Plain>());
    } catch (const std::exception& e) {
        Log::Error("Asset {} is malformed: {}", path, e.what());
        return nullptr;
    }
}

// The `path` of every entry of a table of templates, in table order.
template <typename Table>
std::vector<std::string_view> PathsOf(const Table& table) {
    std::vector<std::string_view> out;
    for (const auto& entry : table) out.push_back(entry.path);
    return out;
}

inline GameObject* Instantiate(std::string_view path, Transform* parent = nullptr) {
    return Resources::Instantiate(path, parent);
}

}  // namespace engine
