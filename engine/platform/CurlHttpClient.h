#pragma once
// HttpClient on libcurl's multi interface, advanced by Poll without blocking. Only http and https, peer
// certificates verified, no redirects followed, a total timeout and a cap on the answer's size.

#include "engine/platform/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    struct Settings {
        std::chrono::milliseconds timeout{10'000};  // whole request, connecting included
        std::size_t maxAnswerBytes = 64 * 1024;     // a longer answer fails with "Answer too large"
    };

    CurlHttpClient();
    explicit CurlHttpClient(Settings settings);
    // Pending requests fail with "HTTP client closed".
    ~CurlHttpClient() override;

    HttpRequestPtr Get(std::string url, HttpHeaders headers = {}) override;
    void Poll() override;
    void Cancel(const HttpRequestPtr& request) override;
    std::size_t PendingCount() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
