#pragma once
// HttpClient for tests: answers are set per URL and given out at the next Poll; every request is recorded.

#include "engine/platform/HttpClient.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class ScriptedHttpClient final : public HttpClient {
public:
    // Each script stays until replaced and is read at Poll, so every request to the URL gets the latest one.
    // A URL with no script fails with "No scripted answer".
    void Answer(std::string url, long statusCode, std::string body);
    void FailWith(std::string url, std::string error);
    // Requests to the URL stay Pending until cancelled.
    void NeverAnswer(std::string url);

    // Every request made, in order, finished or not.
    const std::vector<HttpRequestPtr>& Requests() const { return requests_; }

    // Pending requests fail with "HTTP client closed".
    ~ScriptedHttpClient() override;

    HttpRequestPtr Get(std::string url, HttpHeaders headers = {}) override;
    void Poll() override;
    void Cancel(const HttpRequestPtr& request) override;
    std::size_t PendingCount() const override { return pending_.size(); }

private:
    enum class Outcome { Answer, Fail, Never };
    struct Script {
        Outcome outcome = Outcome::Answer;
        long statusCode = 0;
        std::string text;  // body, or error
    };
    // True when the request was resolved.
    bool Resolve(HttpRequest& request) const;

    std::map<std::string, Script> scripts_;
    std::vector<HttpRequestPtr> requests_;
    std::vector<HttpRequestPtr> pending_;
};

}  // namespace engine
