/*
 * Converts JSON values to C++ types without silent coercion, throwing a FieldError for anything
 * that does not fit. The basic readers throw with an empty path, and each enclosing level adds its
 * own name or index through Inside and Within while the error travels outwards. Object remembers
 * which members were asked for, so End can find the ones nobody read.
 */
#include "fighters/DefinitionReader.h"

#include <cmath>
#include <limits>

namespace DefinitionReader {

namespace {

std::string Message(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}

template <std::size_t N>
std::array<float, N> Numbers(const nlohmann::json& j) {
    // The length must match exactly, so a colour without its alpha fails instead of getting a
    // default.
    if (!j.is_array() || j.size() != N) throw FieldError("", "must be a list of " + std::to_string(N) + " numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) Inside(IndexPath(i), [&] { Read(j[i], out[i]); });
    return out;
}

}  // namespace

// Appended rather than concatenated: g++ 12 at -O3 reports a false overlap in "[" + ... + "]".
std::string IndexPath(std::size_t i) {
    std::string s(1, '[');
    s += std::to_string(i);
    s += ']';
    return s;
}

// The base class is built first, so the message has used the path before it is moved into path_.
FieldError::FieldError(std::string path, const std::string& reason)
    : std::runtime_error(Message(path, reason)), path_(std::move(path)), reason_(reason) {}

FieldError FieldError::Within(std::string_view outer) const {
    std::string joined(outer);
    // An index joins directly and a name with a dot: "changeTime" within "[2]" gives
    // "[2].changeTime", and that within "atkData" gives "atkData[2].changeTime".
    if (!path_.empty()) joined += (path_.front() == '[' ? "" : ".") + path_;
    return FieldError(joined, reason_);
}

void Read(const nlohmann::json& j, int& out) {
    // The parser stores 3.0 as a floating-point number, so it fails here even though its value is
    // whole.
    if (!j.is_number_integer()) throw FieldError("", "must be a whole number");
    auto v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) throw FieldError("", "is out of range");
    out = static_cast<int>(v);
}

void Read(const nlohmann::json& j, float& out) {
    if (!j.is_number()) throw FieldError("", "must be a number");
    double v = j.get<double>();
    // Checked as a double before narrowing: 1e39 is finite there but beyond the largest float, and
    // converting it would be undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw FieldError("", "is out of range");
    out = static_cast<float>(v);
}

void Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) throw FieldError("", "must be true or false");
    out = j.get<bool>();
}

void Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) throw FieldError("", "must be a text");
    out = j.get<std::string>();
}

void Read(const nlohmann::json& j, engine::Vector2& out) {
    auto v = Numbers<2>(j);
    out = {v[0], v[1]};
}

void Read(const nlohmann::json& j, engine::Vector3& out) {
    auto v = Numbers<3>(j);
    out = {v[0], v[1], v[2]};
}

void Read(const nlohmann::json& j, engine::Color& out) {
    auto v = Numbers<4>(j);
    for (float c : v)
        if (c < 0 || c > 1) throw FieldError("", "colour parts must lie between 0 and 1");
    out = {v[0], v[1], v[2], v[3]};
}

// Holds a reference to the JSON, which must outlive this reader.
Object::Object(const nlohmann::json& j) : j_(j) {
    if (!j.is_object()) throw FieldError("", "must be an object");
}

nlohmann::json::const_iterator Object::Find(const char* key) {
    // Noted even when the member is absent, which does no harm, because End walks the JSON's own
    // members and not this set.
    seen_.insert(key);
    return j_.find(key);
}

void Object::End() const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
        if (!seen_.count(it.key())) throw FieldError(it.key(), "is not a known member");
}

}  // namespace DefinitionReader
