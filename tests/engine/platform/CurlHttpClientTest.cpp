/*
 * Drives the HTTP client against real peers: a server that answers, one that stays silent, a
 * refusing port and a local file. Requests start as pending and finish through Poll, so the tests
 * poll in a bounded loop before checking state, status, body and error. A table covers single
 * requests and also searches the captured log for the key sent in the query string. Separate tests
 * cover cancelling a request and closing the client while one is waiting.
 */
#include "engine/platform/CurlHttpClient.h"

#include "engine/core/Log.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::HttpResponse;
using test::RefusingPort;
using test::TestHttpServer;

// Keys travel in query strings, so no URL may reach the log.
constexpr const char* kSecretQuery = "?key=SECRETKEY42";

// With a sleep of 2 ms per round this allows at least 10 seconds, well beyond the 1 second timeout
// used in the table.
constexpr int kMaxPolls = 5000;

// Returns once all the requests are done or the polls run out, and does not report which; the
// caller's own checks expose a request that never finished.
void PollUntilDone(HttpClient& client, const std::vector<HttpRequestPtr>& requests) {
    auto allDone = [&] {
        for (auto& r : requests)
            if (!r->IsDone()) return false;
        return true;
    };
    for (int i = 0; i < kMaxPolls && !allDone(); ++i) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

// Polls for at least 40 ms whatever happens, for tests where a request is meant to stay unfinished
// or unchanged.
void PollFewTimes(HttpClient& client) {
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

enum class Peer { Server, SilentServer, RefusingPort, LocalFile };

// One request and its expected outcome. Rows that end as Failed expect status 0 and an empty body,
// even where the server sent an answer; an HTTP error such as 404 counts as Done and keeps both.
struct Case {
    const char* name;
    Peer peer;
    std::string response;
    CurlHttpClient::Settings settings;
    HttpHeaders headers;
    HttpRequestState state;
    long statusCode;
    std::string body;
    std::string error;
    // Looked up as a substring, and only in rows that start a server.
    std::string received;  // expected in the request the server saw
};

// Found by GoogleTest through argument-dependent lookup; without it a failing row would be printed
// as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

CurlHttpClient::Settings WithTimeout(std::chrono::milliseconds timeout) {
    CurlHttpClient::Settings s;
    s.timeout = timeout;
    return s;
}

// The cap is inclusive: with 1024, a body of 1024 bytes arrives whole and one of 1025 fails.
CurlHttpClient::Settings WithCap(std::size_t bytes) {
    CurlHttpClient::Settings s;
    s.maxAnswerBytes = bytes;
    return s;
}

const std::string kJson = R"({"unixtime":1700000000})";
using State = HttpRequestState;

std::vector<Case> Cases() {
    // 65,537 bytes. Its row uses default settings, so raising the default cap to this size or more
    // would break that row.
    const std::string over(64 * 1024 + 1, 'x');
    return {
        {"JsonAnswer", Peer::Server, HttpResponse(200, "OK", kJson), {}, {{"Accept", "application/json"}},
         State::Done, 200, kJson, "", "Accept: application/json"},
        {"NotFoundKeepsItsBody", Peer::Server, HttpResponse(404, "Not Found", "missing"), {}, {},
         State::Done, 404, "missing", "", "GET /time?key=SECRETKEY42 HTTP/1.1"},
        {"ServerError", Peer::Server, HttpResponse(500, "Internal Server Error", "{}"), {}, {},
         State::Done, 500, "{}", "", ""},
        {"RefusedConnection", Peer::RefusingPort, "", {}, {}, State::Failed, 0, "", HttpErrors::kConnectFailed, ""},
        {"SilentServerTimesOut", Peer::SilentServer, "", WithTimeout(1s), {},
         State::Failed, 0, "", HttpErrors::kTimedOut, ""},
        {"DeclaredLengthOverCap", Peer::Server, HttpResponse(200, "OK", std::string(1025, 'x')), WithCap(1024), {},
         State::Failed, 0, "", HttpErrors::kTooLarge, ""},
        {"StreamedBodyOverDefaultCap", Peer::Server, HttpResponse(200, "OK", over, false), {}, {},
         State::Failed, 0, "", HttpErrors::kTooLarge, ""},
        {"StreamedBodyAtCap", Peer::Server, HttpResponse(200, "OK", std::string(1024, 'y'), false), WithCap(1024),
         {}, State::Done, 200, std::string(1024, 'y'), "", ""},
        {"HeaderWithLineBreak", Peer::Server, HttpResponse(200, "OK", kJson), {}, {{"X-A", "1\r\nX-B: 2"}},
         State::Failed, 0, "", HttpErrors::kInvalidHeader, ""},
        {"FileSchemeRefused", Peer::LocalFile, "", {}, {}, State::Failed, 0, "", HttpErrors::kSchemeNotAllowed, ""},
    };
}

class CurlHttpClientThreads : public ::testing::TestWithParam<Case> {
protected:
    // The console switch is static and would outlast the test, so TearDown turns it back on.
    void SetUp() override { Log::SetConsoleEnabled(false); }
    void TearDown() override { Log::SetConsoleEnabled(true); }

    // Declared before the listener that writes to it, so it is constructed first and destroyed
    // last.
    std::vector<std::string> logged_;
    Log::ListenerHandle listener_ = Log::AddListener([this](LogLevel, std::string_view t) { logged_.emplace_back(t); });
};

std::string LocalFileUrl() {
    const std::string path = ::testing::TempDir() + "curl_http_client_local.json";
    // The file really exists, so the refusal cannot come from a missing file. The temporary stream
    // closes at the end of this statement, which flushes the text before the URL is used.
    std::ofstream(path) << kJson;
    return "file://" + path;
}

TEST_P(CurlHttpClientThreads, Answers) {
    const Case& c = GetParam();
    const std::string path = std::string("/time") + kSecretQuery;
    // Both peers live at function scope, as one declared inside the switch would be gone before
    // the request ran.
    std::optional<TestHttpServer> server;
    std::optional<RefusingPort> refusing;
    std::string url;
    switch (c.peer) {
    case Peer::Server:
    case Peer::SilentServer:
        server.emplace(c.response, c.peer == Peer::Server ? TestHttpServer::Behaviour::Respond
                                                          : TestHttpServer::Behaviour::Silent);
        url = server->Url(path);
        break;
    // emplace returns the stored object, so the URL comes from a peer that lasts until the test
    // ends.
    case Peer::RefusingPort: url = refusing.emplace().Url(path); break;
    case Peer::LocalFile: url = LocalFileUrl() + kSecretQuery; break;
    }

    CurlHttpClient client(c.settings);
    HttpRequestPtr request = client.Get(url, c.headers);
    // Holds for rows refused without any traffic as well, such as a bad header or scheme: callers
    // see the failure only after polling.
    EXPECT_EQ(request->State(), HttpRequestState::Pending) << "only Poll finishes a request";
    PollUntilDone(client, {request});

    EXPECT_EQ(request->State(), c.state);
    EXPECT_EQ(request->StatusCode(), c.statusCode);
    EXPECT_EQ(request->Body(), c.body);
    EXPECT_EQ(request->Error(), c.error);
    // Failed requests must leave the pending list just as answered ones do.
    EXPECT_EQ(client.PendingCount(), 0u);
    if (server) {
        EXPECT_NE(server->ReceivedRequest().find(c.received), std::string::npos) << server->ReceivedRequest();
    }
    for (const auto& text : logged_) EXPECT_EQ(text.find("SECRETKEY42"), std::string::npos) << text;
}

// GoogleTest builds test names from these strings, so they must be unique and free of spaces.
// ValuesIn copies the rows, so the temporary vector may go.
INSTANTIATE_TEST_SUITE_P(Cases, CurlHttpClientThreads, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class CurlHttpClientLifetimeThreads : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    void TearDown() override { Log::SetConsoleEnabled(true); }
};

TEST_F(CurlHttpClientLifetimeThreads, AnswerArrivesWhileAnotherWaitsThenCancelEndsTheWait) {
    TestHttpServer silent("", TestHttpServer::Behaviour::Silent);
    TestHttpServer answering(HttpResponse(200, "OK", kJson));
    CurlHttpClient client;
    HttpRequestPtr waiting = client.Get(silent.Url("/slow"));
    HttpRequestPtr quick = client.Get(answering.Url("/fast"));
    // Waits for the quick request alone, but each Poll serves the whole client, so the silent one
    // must not hold it up.
    PollUntilDone(client, {quick});

    EXPECT_TRUE(quick->HasAnswer());
    EXPECT_EQ(quick->Body(), kJson);
    EXPECT_FALSE(waiting->IsDone());
    EXPECT_EQ(client.PendingCount(), 1u);

    client.Cancel(waiting);
    // Checked with no Poll in between: Cancel finishes the request at once.
    EXPECT_TRUE(waiting->HasFailed());
    EXPECT_EQ(waiting->Error(), HttpErrors::kCancelled);
    EXPECT_EQ(client.PendingCount(), 0u);
    // Gives the dropped transfer a chance to report late; that must not replace the cancelled
    // error.
    PollFewTimes(client);
    EXPECT_EQ(waiting->Error(), HttpErrors::kCancelled);
    client.Cancel(quick);
    EXPECT_TRUE(quick->HasAnswer()) << "cancelling a finished request changes nothing";
}

TEST_F(CurlHttpClientLifetimeThreads, ClosingTheClientFailsWhatIsPending) {
    TestHttpServer silent("", TestHttpServer::Behaviour::Silent);
    // Declared outside the block so the request can still be read after its client is destroyed.
    HttpRequestPtr waiting;
    {
        CurlHttpClient client;
        waiting = client.Get(silent.Url("/slow"));
        // Lets the transfer get under way, so that closing meets a request in progress and not one
        // just queued.
        PollFewTimes(client);
        ASSERT_FALSE(waiting->IsDone());
    }
    EXPECT_TRUE(waiting->HasFailed());
    EXPECT_EQ(waiting->Error(), HttpErrors::kClosed);
}

}  // namespace
}  // namespace engine
