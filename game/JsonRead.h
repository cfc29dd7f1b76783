#pragma once
// Forgiving reads of saved JSON: a member that is missing or of the wrong kind leaves the target as it was,
// numbers beyond the target's range stop at its limits, fractions round half to even.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace JsonRead {

template <typename T>
std::optional<T> Number(const nlohmann::json& value) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::lowest())) return Limits::lowest();
        if (v > static_cast<std::int64_t>(Limits::max())) return Limits::max();
        return static_cast<T>(v);
    }
    if (value.is_number_float()) {
        double v = std::nearbyint(value.get<double>());
        if (!std::isfinite(v)) return std::nullopt;
        if (v <= static_cast<double>(Limits::lowest())) return Limits::lowest();
        if (v >= static_cast<double>(Limits::max())) return Limits::max();
        return static_cast<T>(v);
    }
    return std::nullopt;
}

inline const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <typename T>
void Whole(const nlohmann::json& object, const char* key, T& out) {
    if (auto* v = Member(object, key))
        if (auto n = Number<T>(*v)) out = *n;
}

inline void Real(const nlohmann::json& object, const char* key, double& out) {
    if (auto* v = Member(object, key); v && v->is_number()) out = v->get<double>();
}

inline void Flag(const nlohmann::json& object, const char* key, bool& out) {
    if (auto* v = Member(object, key); v && v->is_boolean()) out = v->get<bool>();
}

inline void Text(const nlohmann::json& object, const char* key, std::string& out) {
    if (auto* v = Member(object, key); v && v->is_string()) out = v->get<std::string>();
}

// Values outside 0..count-1 keep the target.
template <typename E>
void Enum(const nlohmann::json& value, int count, E& out) {
    if (auto n = Number<int>(value); n && *n >= 0 && *n < count) out = static_cast<E>(*n);
}

// Elements of the wrong kind become fallback; false (and out untouched) when the member is no array.
template <typename T>
bool WholeArray(const nlohmann::json& object, const char* key, std::vector<T>& out, T fallback = T{}) {
    auto* v = Member(object, key);
    if (!v || !v->is_array()) return false;
    out.clear();
    for (const auto& element : *v) out.push_back(Number<T>(element).value_or(fallback));
    return true;
}

}  // namespace JsonRead
