#pragma once
// The engine's HTTP GET service. Requests run without threads of ours: the frame loop calls Poll once per
// frame, and only Poll (or Cancel) finishes a request, so its state changes on the main thread only.

#include "engine/platform/HttpRequest.h"

#include <string>

namespace engine {

namespace HttpErrors {
inline constexpr const char* kCancelled = "Request cancelled";
inline constexpr const char* kClosed = "HTTP client closed";
inline constexpr const char* kSchemeNotAllowed = "Scheme not allowed";
inline constexpr const char* kInvalidHeader = "Invalid header";
inline constexpr const char* kTooLarge = "Answer too large";
inline constexpr const char* kTimedOut = "Timed out";
inline constexpr const char* kConnectFailed = "Could not connect";
inline constexpr const char* kNoScriptedAnswer = "No scripted answer";
inline constexpr const char* kUnavailable = "HTTP client unavailable";
}  // namespace HttpErrors

class HttpClient {
public:
    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    virtual ~HttpClient() = default;

    // Starts a GET; the request is Pending until a later Poll. Never null. URLs and headers are never
    // logged: they may carry keys.
    virtual HttpRequestPtr Get(std::string url, HttpHeaders headers = {}) = 0;
    // Advances every request without blocking and finishes those that ended.
    virtual void Poll() = 0;
    // Stops a pending request at once; it becomes Failed with "Request cancelled". No-op otherwise.
    virtual void Cancel(const HttpRequestPtr& request) = 0;
    virtual std::size_t PendingCount() const = 0;

protected:
    static void Finish(HttpRequest& request, long statusCode, std::string body) {
        request.Finish(statusCode, std::move(body));
    }
    static void Fail(HttpRequest& request, std::string error) { request.Fail(std::move(error)); }
    // Header names and values may not break the request's lines.
    static bool HeadersAreValid(const HttpHeaders& headers);
};

}  // namespace engine
