/*
 * Plays back answers set per URL in place of a network. Get only queues a request; Poll looks up
 * the script for each queued URL, finishes or fails the request and drops it from the queue, so a
 * script set after Get but before Poll still counts.
 */
#include "engine/platform/ScriptedHttpClient.h"

#include <algorithm>

namespace engine {

void ScriptedHttpClient::Answer(std::string url, long statusCode, std::string body) {
    scripts_[std::move(url)] = Script{Outcome::Answer, statusCode, std::move(body)};
}

void ScriptedHttpClient::FailWith(std::string url, std::string error) {
    scripts_[std::move(url)] = Script{Outcome::Fail, 0, std::move(error)};
}

void ScriptedHttpClient::NeverAnswer(std::string url) { scripts_[std::move(url)] = Script{Outcome::Never, 0, {}}; }

ScriptedHttpClient::~ScriptedHttpClient() {
    for (auto& request : pending_) Fail(*request, HttpErrors::kClosed);
}

HttpRequestPtr ScriptedHttpClient::Get(std::string url, HttpHeaders headers) {
    auto request = std::make_shared<HttpRequest>(std::move(url), std::move(headers));
    requests_.push_back(request);
    pending_.push_back(request);
    return request;
}

bool ScriptedHttpClient::Resolve(HttpRequest& request) const {
    auto it = scripts_.find(request.Url());
    if (it == scripts_.end()) {
        Fail(request, HttpErrors::kNoScriptedAnswer);
        return true;
    }
    const Script& script = it->second;
    switch (script.outcome) {
    case Outcome::Answer: Finish(request, script.statusCode, script.text); return true;
    case Outcome::Fail: Fail(request, script.text); return true;
    // Returning false keeps the request in pending_, so each Poll looks it up again and a later
    // Answer for the URL can still resolve it.
    case Outcome::Never: return false;
    }
    return false;
}

void ScriptedHttpClient::Poll() {
    std::erase_if(pending_, [this](const HttpRequestPtr& request) { return Resolve(*request); });
}

void ScriptedHttpClient::Cancel(const HttpRequestPtr& request) {
    // Only a request still queued is failed; cancelling one already resolved does nothing.
    if (std::erase(pending_, request) > 0) Fail(*request, HttpErrors::kCancelled);
}

}  // namespace engine
