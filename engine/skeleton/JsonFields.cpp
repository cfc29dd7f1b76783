/*
 * Reads typed values out of nlohmann::json objects and reports trouble through the return value
 * and a stored text, not by throwing. Each reader looks its key up, checks the stored type and
 * range, and writes the result only after the checks pass. Calls can be chained with ||, and since
 * Fail keeps the first text, later failures do not hide the cause.
 */
#include "engine/skeleton/JsonFields.h"

#include <cmath>
#include <limits>

namespace engine::skeleton {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each pair of digits becomes one channel, divided by 255; without a fourth pair alpha stays 1.
// "ff8000" gives 255, 128 and 0, so about (1, 0.5, 0, 1). `out` is untouched on failure.
bool ParseHexColour(const std::string& text, Color& out) {
    if (text.size() != 6 && text.size() != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

bool JsonFields::FloatValue(const Json& value, float& out) {
    if (!value.is_number()) return Fail("a number field has the wrong type");
    double d = value.get<double>();
    // The range is tested while the value is still a double: 1e39 is finite there but too large
    // for a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Fail("a number is not finite");
    out = static_cast<float>(d);
    return true;
}

bool JsonFields::Float(const Json& object, const char* key, float& out) {
    auto it = object.find(key);
    return it == object.end() || FloatValue(*it, out);
}

bool JsonFields::Int(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return Fail("a whole-number field has the wrong type");
    // Unsigned values are compared as unsigned first, because one above the int64 range would turn
    // negative if read as signed and could pass the lower check.
    if (it->is_number_unsigned()) {
        auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return Fail("a whole number is too large");
        out = static_cast<int>(u);
        return true;
    }
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return Fail("a whole number is too large");
    out = static_cast<int>(v);
    return true;
}

bool JsonFields::String(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail("a text field has the wrong type");
    out = it->get<std::string>();
    return true;
}

bool JsonFields::Colour(const Json& object, const char* key, Color& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string() || !ParseHexColour(it->get<std::string>(), out)) return Fail("a colour is not hex text");
    return true;
}

bool JsonFields::RequiredString(const Json& object, const char* key, std::string& out) {
    if (!object.contains(key)) return Fail("a required text field is missing");
    return String(object, key, out);
}

bool JsonFields::RequiredFloat(const Json& object, const char* key, float& out) {
    if (!object.contains(key)) return Fail("a required number field is missing");
    return Float(object, key, out);
}

// Null means either missing or wrong, so a caller that treats the field as optional must ask
// Failed() to tell them apart.
const JsonFields::Json* JsonFields::Shaped(const Json& object, const char* key, Json::value_t type, const char* why) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (it->type() != type) {
        Fail(why);
        return nullptr;
    }
    return &*it;
}

const JsonFields::Json* JsonFields::Array(const Json& object, const char* key) {
    return Shaped(object, key, Json::value_t::array, "a list field has the wrong type");
}

const JsonFields::Json* JsonFields::Object(const Json& object, const char* key) {
    return Shaped(object, key, Json::value_t::object, "an object field has the wrong type");
}

}  // namespace engine::skeleton
