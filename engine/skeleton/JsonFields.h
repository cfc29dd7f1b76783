#pragma once
// Checked reads of JSON fields that never throw: the first problem is kept as a fixed text.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::skeleton {

class JsonFields {
public:
    using Json = nlohmann::json;

    bool Failed() const { return error_ != nullptr; }
    const char* Error() const { return error_; }
    bool Fail(const char* why) {
        if (!error_) error_ = why;
        return false;
    }

    // Optional fields: a missing field leaves `out` as it is; a present one must have the right type.
    bool Float(const Json& object, const char* key, float& out);
    bool Int(const Json& object, const char* key, int& out);
    bool String(const Json& object, const char* key, std::string& out);
    bool Colour(const Json& object, const char* key, Color& out);  // "rrggbb" or "rrggbbaa"

    bool RequiredString(const Json& object, const char* key, std::string& out);
    bool RequiredFloat(const Json& object, const char* key, float& out);
    bool FloatValue(const Json& value, float& out);

    // The field when it is present with the wanted shape; null when missing or (after a failure) wrong.
    const Json* Array(const Json& object, const char* key);
    const Json* Object(const Json& object, const char* key);

private:
    const Json* Shaped(const Json& object, const char* key, Json::value_t type, const char* why);
    const char* error_ = nullptr;
};

}  // namespace engine::skeleton
