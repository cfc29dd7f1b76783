#pragma once
// Tiny HTTP server on 127.0.0.1 for tests: one connection at a time on a port the system picks, served by
// a background thread that stops when the server is destroyed or after a bounded time.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine::test {

// A full HTTP/1.1 answer. Without a length the body runs to the end of the connection.
std::string HttpResponse(int status, std::string_view reason, std::string_view body, bool withLength = true);

class TestHttpServer {
public:
    enum class Behaviour { Respond, Silent };

    explicit TestHttpServer(std::string response, Behaviour behaviour = Behaviour::Respond);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(std::string_view pathAndQuery) const;
    // The head of the last request received.
    std::string ReceivedRequest() const;

private:
    void Run();
    void Serve(int connection);
    bool WaitReadable(int fd) const;
    std::string ReadHead(int connection);
    void HoldUntilStopped(int connection);

    const std::string response_;
    const Behaviour behaviour_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

// A port that refuses connections: bound, never listening, kept for the object's life so nobody takes it.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url(std::string_view pathAndQuery) const;

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace engine::test
