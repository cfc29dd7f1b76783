/*
 * Moves a request from Pending to Done or Failed, storing the status and body or else the error
 * text.
 */
#include "engine/platform/HttpRequest.h"

namespace engine {

void HttpRequest::Finish(long statusCode, std::string body) {
    if (IsDone()) return;
    state_ = HttpRequestState::Done;
    statusCode_ = statusCode;
    body_ = std::move(body);
}

void HttpRequest::Fail(std::string error) {
    if (IsDone()) return;
    state_ = HttpRequestState::Failed;
    error_ = std::move(error);
}

}  // namespace engine
