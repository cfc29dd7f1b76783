/*
 * Serves a fixed answer over loopback from a background thread. The constructor binds and listens
 * before it starts the thread, so a client can connect as soon as it has the URL. Run accepts one
 * connection at a time, and Serve reads the request head, stores it under the mutex, answers
 * unless the behaviour is Silent, and then waits for the client to close. Waits for input go
 * through WaitReadable, which gives up on the stop flag or after a bounded number of polls.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {
namespace {

// Also roughly how long a wait takes to notice the stop flag.
constexpr int kPollMs = 10;
constexpr int kMaxRounds = 2000;  // 20 s at most for anything the server waits on

int BindLoopback(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then tells which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string LoopbackUrl(std::uint16_t port, std::string_view pathAndQuery) {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(pathAndQuery);
}

void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and could end the whole test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (answer too large) or the send timed out
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string HttpResponse(int status, std::string_view reason, std::string_view body, bool withLength) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n" +
                       "Content-Type: application/json\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + std::string(body);
}

TestHttpServer::TestHttpServer(std::string response, Behaviour behaviour)
    : response_(std::move(response)), behaviour_(behaviour) {
    listener_ = BindLoopback(port_);
    if (listen(listener_, 4) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed by hand.
        close(listener_);
        throw std::runtime_error("listen failed");
    }
    thread_ = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // The thread must be finished before the listener closes, or it could poll a descriptor that
    // is no longer its own.
    thread_.join();
    close(listener_);
}

std::string TestHttpServer::Url(std::string_view pathAndQuery) const { return LoopbackUrl(port_, pathAndQuery); }

std::string TestHttpServer::ReceivedRequest() const {
    std::lock_guard lock(mutex_);
    return received_;
}

bool TestHttpServer::WaitReadable(int fd) const {
    pollfd entry{fd, POLLIN, 0};
    // The round count starts anew with each call, so the limit holds per wait. A hang-up also
    // makes poll return a positive number, and the recv that follows then reports it.
    for (int round = 0; round < kMaxRounds && !stop_; ++round)
        if (poll(&entry, 1, kPollMs) > 0) return true;
    return false;
}

void TestHttpServer::Run() {
    while (!stop_ && WaitReadable(listener_)) {
        int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Serve(connection);
        close(connection);
    }
}

void TestHttpServer::Serve(int connection) {
    timeval sendTimeout{2, 0};
    // The stop flag cannot interrupt a blocked send, so this timeout keeps the destructor from
    // waiting on a client that does not read.
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    std::string head = ReadHead(connection);
    {
        std::lock_guard lock(mutex_);
        received_ = head;
    }
    if (behaviour_ == Behaviour::Silent) return HoldUntilStopped(connection);
    SendAll(connection, response_);
    // Closing at once with unread input would reset the connection before the client read the answer.
    shutdown(connection, SHUT_WR);
    HoldUntilStopped(connection);
}

std::string TestHttpServer::ReadHead(int connection) {
    std::string head;
    char buffer[1024];
    // The whole text is searched each time because the blank line may be split over two reads.
    // Body bytes that arrive in the same read stay in the result.
    while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

void TestHttpServer::HoldUntilStopped(int connection) {
    char buffer[256];
    while (WaitReadable(connection))
        if (recv(connection, buffer, sizeof buffer, 0) <= 0) return;  // the client closed its side
}

RefusingPort::RefusingPort() { socket_ = BindLoopback(port_); }

RefusingPort::~RefusingPort() { close(socket_); }

std::string RefusingPort::Url(std::string_view pathAndQuery) const { return LoopbackUrl(port_, pathAndQuery); }

}  // namespace engine::test
