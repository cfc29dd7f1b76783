#pragma once
// One HTTP GET as its caller sees it: shared between the caller and the client that carries it out.
// A routine waits on it with "until request->IsDone()"; only the client's Poll or Cancel finish it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpRequestState {
    Pending,  // not answered yet
    Done,     // an answer arrived; its status code may still be an HTTP error (404, 500, ...)
    Failed,   // no answer: network error, timeout, refused address, too large, cancelled
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
public:
    HttpRequest(std::string url, HttpHeaders headers) : url_(std::move(url)), headers_(std::move(headers)) {}

    const std::string& Url() const { return url_; }
    const HttpHeaders& Headers() const { return headers_; }

    HttpRequestState State() const { return state_; }
    // True once finished either way, so a wait on it always ends.
    bool IsDone() const { return state_ != HttpRequestState::Pending; }
    bool HasAnswer() const { return state_ == HttpRequestState::Done; }
    bool HasFailed() const { return state_ == HttpRequestState::Failed; }

    // The answer's HTTP status code; 0 unless Done.
    long StatusCode() const { return statusCode_; }
    // The answer's text; empty unless Done.
    const std::string& Body() const { return body_; }
    // A short fixed text saying why it failed; empty unless Failed.
    const std::string& Error() const { return error_; }

private:
    friend class HttpClient;
    // The first result wins; later ones are ignored.
    void Finish(long statusCode, std::string body);
    void Fail(std::string error);

    std::string url_;
    HttpHeaders headers_;
    HttpRequestState state_ = HttpRequestState::Pending;
    long statusCode_ = 0;
    std::string body_;
    std::string error_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace engine
