#pragma once
// Strict reading of fighter definitions: a member of the wrong kind, an unknown name or an unknown member
// fails the whole definition with the path of the member at fault ("atkData[2].changeTime: ...").

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace DefinitionReader {

class FieldError : public std::runtime_error {
public:
    FieldError(std::string path, const std::string& reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // The same fault, one level further out.
    FieldError Within(std::string_view outer) const;

private:
    std::string path_, reason_;
};

void Read(const nlohmann::json& j, int& out);    // whole numbers only
void Read(const nlohmann::json& j, float& out);  // finite numbers
void Read(const nlohmann::json& j, bool& out);
void Read(const nlohmann::json& j, std::string& out);
void Read(const nlohmann::json& j, engine::Vector2& out);  // [x, y]
void Read(const nlohmann::json& j, engine::Vector3& out);  // [x, y, z]
void Read(const nlohmann::json& j, engine::Color& out);    // [r, g, b, a], each 0 to 1

// Records and enums read through their own from_json.
template <typename T>
void Read(const nlohmann::json& j, T& out) {
    from_json(j, out);
}

template <typename T>
void Read(const nlohmann::json& j, std::vector<T>& out);
template <typename T, std::size_t N>
void Read(const nlohmann::json& j, std::array<T, N>& out);

// Runs a read and puts `where` in front of the path of what it fails on.
template <typename F>
void Inside(std::string_view where, F&& read) {
    try {
        read();
    } catch (const FieldError& e) {
        throw e.Within(where);
    } catch (const std::exception& e) {
        throw FieldError(std::string(where), e.what());
    }
}

// "[i]", the path of a list entry.
std::string IndexPath(std::size_t i);

template <typename T>
void Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) throw FieldError("", "must be a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) Inside(IndexPath(i), [&] { Read(j[i], out[i]); });
}

template <typename T, std::size_t N>
void Read(const nlohmann::json& j, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) throw FieldError("", "must be a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Inside(IndexPath(i), [&] { Read(j[i], out[i]); });
}

// An enum value by its name in a table indexed by value.
template <typename E, std::size_t N>
E ReadName(const nlohmann::json& j, const std::array<std::string_view, N>& names) {
    if (j.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == j.get_ref<const std::string&>()) return static_cast<E>(i);
    throw FieldError("", "unknown name " + j.dump());
}

// The members of one JSON object. Every member must be read by the end, so a misspelt one is not lost.
class Object {
public:
    explicit Object(const nlohmann::json& j);

    template <typename T>
    void Required(const char* key, T& out) {
        auto it = Find(key);
        if (it == j_.end()) throw FieldError(key, "is missing");
        Inside(key, [&] { Read(*it, out); });
    }
    // A missing member keeps the default already in `out`.
    template <typename T>
    void Optional(const char* key, T& out) {
        if (auto it = Find(key); it != j_.end()) Inside(key, [&] { Read(*it, out); });
    }
    void End() const;

private:
    nlohmann::json::const_iterator Find(const char* key);

    const nlohmann::json& j_;
    std::set<std::string, std::less<>> seen_;
};

}  // namespace DefinitionReader
