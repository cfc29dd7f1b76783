/*
 * Checks a header list before it is sent: one bad pair rejects the whole list, and an empty list
 * passes.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>

namespace engine {
namespace {

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A colon in the name would move the start of the value. Empty values pass.
bool IsValidHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    return !name.empty() && name.find_first_of(": \t") == std::string::npos && !HasLineBreak(name) &&
           !HasLineBreak(value);
}

}  // namespace

bool HttpClient::HeadersAreValid(const HttpHeaders& headers) {
    return std::all_of(headers.begin(), headers.end(), IsValidHeader);
}

}  // namespace engine
