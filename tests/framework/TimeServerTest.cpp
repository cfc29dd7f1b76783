/*
 * Tests TimeServer from the inside out: turning a number into a date, building the request
 * addresses, and then whole runs against local servers. In those runs a recording client notes
 * each request with its game time, and the fixture moves the game clock in fixed steps, letting
 * pending requests finish after each one. Attempts turns the record into pairs of service and
 * delay, which the tests compare with the expected schedule of retries and refreshes. The steps
 * must stay exact in binary, because the delays are compared without tolerance.
 */
#include "framework/TimeServer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Reachability.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane {
namespace {

using engine::test::HttpResponse;
using engine::test::RefusingPort;
using engine::test::TestHttpServer;
using Unit = TimeServer::TimeTypeFormat;

// Twelve upper-case letters and digits, a form that BuildServices accepts; the table below shows
// shorter and lower-case ones refused.
constexpr const char* kKey = "ABCDEF123456";
constexpr std::int64_t kUnix = 1'700'000'000;
// File time counts 100 ns units from 1601, so the seconds are multiplied by 10,000,000 and the
// span from 1601 to 1970 is added, which gives 133,444,736,000,000,000.
constexpr std::int64_t kFileTime = kUnix * 10'000'000 + 116'444'736'000'000'000;  // the same instant

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Only for dates that exist: the optional is dereferenced without a check.
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

void ExpectSameTime(DateTime actual, DateTime expected) {
    // A millisecond of tolerance absorbs the rounding of times that were added up from frame
    // steps.
    EXPECT_NEAR((actual - expected).TotalSeconds(), 0.0, 1e-3) << actual.ToInvariantString();
}

// ---- Units and their calendar limits ----

TEST(TimeServerTest, TimeFromValueReadsEachUnitWithinTheCalendar) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t value;
        Unit unit;
        std::optional<DateTime> expected;
    };
    // Each limit is tested on both sides: 253,402,300,799 is the last second of year 9999 and one
    // more gives no value. The 64-bit extremes would overflow if seconds were multiplied into
    // ticks before a range check. Unit::Tick counts 100 ns from 1970, so 10,000,000 is one second.
    const std::vector<Case> cases = {
        {0, Unit::Second, At(1970, 1, 1)},
        {kUnix, Unit::Second, DateTime::FromUnixSeconds(static_cast<double>(kUnix))},
        {253'402'300'799, Unit::Second, DateTime::MaxValue()},
        {253'402'300'800, Unit::Second, std::nullopt},
        {-62'135'596'800, Unit::Second, DateTime::MinValue()},
        {-62'135'596'801, Unit::Second, std::nullopt},
        {kMax, Unit::Second, std::nullopt},
        {kMin, Unit::Second, std::nullopt},
        {10'000'000, Unit::Tick, At(1970, 1, 1, 0, 0, 1)},
        {-10'000'000, Unit::Tick, At(1969, 12, 31, 23, 59, 59)},
        {kMax, Unit::Tick, std::nullopt},
        {kMin, Unit::Tick, std::nullopt},
        {0, Unit::FileTime, At(1601, 1, 1)},
        {kFileTime, Unit::FileTime, DateTime::FromUnixSeconds(static_cast<double>(kUnix))},
        {-1, Unit::FileTime, std::nullopt},
        {kMax, Unit::FileTime, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unit " << static_cast<int>(c.unit));
        auto time = TimeServer::TimeFromValue(c.value, c.unit);
        // Fatal on a mismatch, so the expected value is only read when it is there.
        ASSERT_EQ(time.has_value(), c.expected.has_value());
        if (time) {
            EXPECT_EQ(time->Ticks(), c.expected->Ticks());
        }
    }
}

// ---- Request addresses from the settings ----

TEST(TimeServerTest, BuildServicesPutsTheKeyFirstAndSkipsWhatCannotBeAsked) {
    engine::Log::SetConsoleEnabled(false);
    const std::string thirdQuery = "/v2.1/get-time-zone?key=ABCDEF123456&format=json&by=zone&zone=Atlantic%2FAzores";
    struct Case {
        const char* name;
        std::array<std::string, 3> hosts;
        std::string key;
        std::array<std::string, 3> urls;
    };
    // A service that cannot be asked gets an empty address and keeps its place, so the indices
    // stay fixed. A bad key empties only the third. The key with a query is also 12 characters
    // long, so a check of length alone would let its & add a parameter to the address.
    const std::vector<Case> cases = {
        {"all set", {"https://a.example", "http://127.0.0.1:8080", "https://[::1]:443"}, kKey,
         {"https://a.example/api/ip", "http://127.0.0.1:8080/api/json/utc/now", "https://[::1]:443" + thirdQuery}},
        {"no key", {"https://a", "https://b", "https://c"}, "", {"https://a/api/ip", "https://b/api/json/utc/now", ""}},
        {"lower-case key", {"https://a", "https://b", "https://c"}, "abcdef123456", {"https://a/api/ip", "https://b/api/json/utc/now", ""}},
        {"key with a query", {"https://a", "https://b", "https://c"}, "ABCDEF&by=ip", {"https://a/api/ip", "https://b/api/json/utc/now", ""}},
        {"short key", {"https://a", "https://b", "https://c"}, "ABCDEF12345", {"https://a/api/ip", "https://b/api/json/utc/now", ""}},
        {"bad hosts", {"ftp://a", "https://b/path", "https://c?x=1"}, kKey, {"", "", ""}},
        {"empty hosts", {"", "https://", "http://a b"}, kKey, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto services = TimeServer::BuildServices({c.hosts, c.key});
        for (std::size_t i = 0; i < services.size(); ++i) EXPECT_EQ(services[i].ServerURL, c.urls[i]) << i;
        EXPECT_EQ(services[0].TimeField, "unixtime");
        EXPECT_EQ(services[1].TimeField, "currentFileTime");
        EXPECT_EQ(services[1].SecondTypeFormat, Unit::FileTime);
        EXPECT_EQ(services[2].TimeField, "timestamp");
    }
    engine::Log::SetConsoleEnabled(true);
}

// ---- Against real servers on the loopback ----

// The real client, with the time of every request on the game clock.
class RecordingHttpClient final : public engine::HttpClient {
public:
    // The time is game time, not wall time, so a slow machine does not change it.
    struct Sent {
        std::string url;
        double time;
    };
    explicit RecordingHttpClient(engine::CurlHttpClient::Settings settings) : inner_(settings) {}

    engine::HttpRequestPtr Get(std::string url, engine::HttpHeaders headers) override {
        // The address is copied into the record before the next line moves it away, and it is
        // recorded whatever becomes of the request.
        sent.push_back({url, engine::Time::timeAsDouble()});
        return inner_.Get(std::move(url), std::move(headers));
    }
    void Poll() override { inner_.Poll(); }
    void Cancel(const engine::HttpRequestPtr& request) override { inner_.Cancel(request); }
    std::size_t PendingCount() const override { return inner_.PendingCount(); }

    std::vector<Sent> sent;

private:
    engine::CurlHttpClient inner_;
};

// A peer for one service: a server with a fixed answer, one that never answers, or a closed port.
struct Peer {
    // Exactly one of the two pointers is set; Host relies on that when it falls back to the
    // refusing port.
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<RefusingPort> refusing;
    std::string Host() const { return server ? server->Url("") : refusing->Url(""); }
};

Peer Answering(int status, const std::string& body) {
    return {std::make_unique<TestHttpServer>(HttpResponse(status, status < 300 ? "OK" : "Error", body)), nullptr};
}
Peer Silent() { return {std::make_unique<TestHttpServer>("", TestHttpServer::Behaviour::Silent), nullptr}; }
Peer Refusing() { return {nullptr, std::make_unique<RefusingPort>()}; }

std::string UnixAnswer(std::int64_t seconds) { return R"({"unixtime":)" + std::to_string(seconds) + "}"; }
std::string FileTimeAnswer(std::int64_t fileTime) { return R"({"currentFileTime":)" + std::to_string(fileTime) + "}"; }
std::string KeyedAnswer(std::int64_t seconds) { return R"({"status":"OK","timestamp":)" + std::to_string(seconds) + "}"; }

struct Attempt {
    int service;
    double after;  // seconds after the first request
    // Compares the doubles exactly, which works because every time is a multiple of 0.25.
    bool operator==(const Attempt&) const = default;
};

// GoogleTest finds this by its name and prints readable attempts when a comparison fails.
void PrintTo(const Attempt& a, std::ostream* os) { *os << "{" << a.service << " at " << a.after << "}"; }

// Requests take no game time here: the clock only moves in whole steps, between which the client is
// polled (with zero-length frames) until nothing is pending.
class TimeServerThreadsTest : public testsupport::EngineFixture {
protected:
    // A power of two, so adding up many steps stays exact and a delay of 305 s compares equal to
    // 305.
    static constexpr float kGameStep = 0.25f;
    // At 1 ms or more of sleep per round this allows at least five seconds, well above the 1000 ms
    // given to the client, so even a silent server's request ends in time.
    static constexpr int kMaxSettleRounds = 5000;

    TimeServerThreadsTest() {
        engine::Log::SetConsoleEnabled(false);
        // Fixes the network state, so the results do not depend on the machine's own connection.
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        allLogs_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }
    ~TimeServerThreadsTest() override {
        engine::Reachability::ClearOverride();
        engine::Log::SetConsoleEnabled(true);
    }

    TimeServer* StartServer(const std::array<const Peer*, 3>& peers, std::string key = kKey) {
        TimeServiceSettings settings;
        // A null peer becomes an empty host, which leaves that service without an address, so it
        // is never asked.
        for (std::size_t i = 0; i < peers.size(); ++i) settings.hosts[i] = peers[i] ? peers[i]->Host() : "";
        settings.key = std::move(key);
        // Kept so that Attempts can tell from an address which service was asked.
        hosts = settings.hosts;
        auto* server = engine::CreateGameObject("TimeServer")->AddComponent<TimeServer>();
        server->UseServices(settings);
        server->UseHttpClient(client);
        // Services and client are in place before this first step, which sends the first request
        // and waits for its end; a good answer is therefore already in when the function returns.
        Advance(kGameStep);
        return server;
    }

    // A fresh run for the next row of a table.
    void Restart() {
        // The old application goes first; assigning the new one directly would construct it while
        // the old one still lived.
        app.reset();
        app = std::make_unique<engine::Application>();
        // Attempts measures from the first entry, so requests of an earlier row would shift every
        // delay.
        client->sent.clear();
        logs.clear();
    }

    void Settle() {
        for (int i = 0; i < kMaxSettleRounds && client->PendingCount() > 0; ++i) {
            // A frame of zero length lets the client be polled without moving the game clock,
            // while the sleep gives the server threads real time.
            Tick(1, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(client->PendingCount(), 0u) << "a request never ended";
    }

    void Advance(double seconds) {
        // Rounds to whole steps, so callers should pass multiples of 0.25: 299.75 s makes 1199
        // frames.
        const auto frames = static_cast<int>(std::nearbyint(seconds / kGameStep));
        for (int i = 0; i < frames; ++i) {
            Tick(1, kGameStep);
            Settle();
        }
    }

    std::vector<Attempt> Attempts() const {
        std::vector<Attempt> out;
        for (const auto& sent : client->sent) {
            int service = -1;
            for (int i = 0; i < 3; ++i)
                if (!hosts[i].empty() && sent.url.starts_with(hosts[i] + "/")) service = i;
            out.push_back({service, sent.time - client->sent.front().time});
        }
        return out;
    }

    // One client serves all rows of a table, so Restart clears its record instead of replacing it.
    std::shared_ptr<RecordingHttpClient> client =
        std::make_shared<RecordingHttpClient>(engine::CurlHttpClient::Settings{std::chrono::milliseconds(1000), 64 * 1024});
    std::array<std::string, 3> hosts;
    std::vector<std::string> logs;

private:
    engine::Log::ListenerHandle allLogs_;
};

TEST_F(TimeServerThreadsTest, EveryBadAnswerFailsAndTheNextServiceIsAskedFiveSecondsLater) {
    // Holds a good time, but the padding alone is as long as the client's 64 KiB limit, so the
    // answer fails on its size.
    const std::string oversized = R"({"unixtime":1700000000,"pad":")" + std::string(64 * 1024, 'x') + "\"}";
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        Peer (*peer)(const std::string&);
        std::string body;
        bool answers;
    };
    auto ok = [](const std::string& body) { return Answering(200, body); };
    // Times count only from 2020 to the end of 2100, and both edges are tested to the second. The
    // value beyond 64 bits is 2^64 - 1, which would turn into -1 if it were wrapped into a signed
    // number.
    const std::vector<Case> cases = {
        {"a good answer", ok, UnixAnswer(kUnix), true},
        {"not JSON", ok, "the time is now", false},
        {"an array", ok, "[1700000000]", false},
        {"a bare number", ok, "1700000000", false},
        {"field missing", ok, R"({"time":1700000000})", false},
        {"field a text", ok, R"({"unixtime":"1700000000"})", false},
        {"field a fraction", ok, R"({"unixtime":1700000000.5})", false},
        {"field null", ok, R"({"unixtime":null})", false},
        {"past the calendar", ok, UnixAnswer(253'402'300'800), false},
        {"year 9999", ok, UnixAnswer(253'402'300'799), false},
        {"year 2101", ok, UnixAnswer(4'133'980'800), false},
        {"last second of 2100", ok, UnixAnswer(4'133'980'799), true},
        {"year 1970", ok, UnixAnswer(0), false},
        {"last second of 2019", ok, UnixAnswer(1'577'836'799), false},
        {"beyond 64 bits", ok, R"({"unixtime":18446744073709551615})", false},
        {"error status with a time", [](const std::string& b) { return Answering(500, b); }, UnixAnswer(kUnix), false},
        {"not found", [](const std::string& b) { return Answering(404, b); }, "<html>missing</html>", false},
        {"closed port", [](const std::string&) { return Refusing(); }, "", false},
        {"never answers", [](const std::string&) { return Silent(); }, "", false},
        {"oversized", ok, oversized, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Peer first = c.peer(c.body);
        // Its answer does not matter; the second peer is there to show when it is asked.
        Peer second = Refusing();
        TimeServer* server = StartServer({&first, &second, nullptr});
        // Ends exactly on the step where the second service falls due, so a later retry would be
        // missing from the list.
        Advance(5);
        EXPECT_EQ(server->IsServerTime(), c.answers);
        if (c.answers) {
            EXPECT_EQ(Attempts(), (std::vector<Attempt>{{0, 0}}));
            if (c.body == UnixAnswer(kUnix))
                ExpectSameTime(server->CurrentDateTime(), DateTime::FromUnixSeconds(static_cast<double>(kUnix) + 5));
        } else {
            EXPECT_EQ(Attempts(), (std::vector<Attempt>{{0, 0}, {1, 5}}));
        }
    }
}

TEST_F(TimeServerThreadsTest, SecondServiceAnswersAfterTheFirstFailsAndIsAskedAgainAfter300Seconds) {
    Peer first = Answering(503, "busy");
    Peer second = Answering(200, FileTimeAnswer(kFileTime));
    // Set 999 seconds ahead, so a time taken from the wrong service would be noticed.
    Peer third = Answering(200, KeyedAnswer(kUnix + 999));
    TimeServer* server = StartServer({&first, &second, &third});
    // Stops one step short of the five seconds, which shows that the second service is not asked
    // early.
    Advance(4.75);
    EXPECT_FALSE(server->IsServerTime());
    Advance(0.25);
    ASSERT_TRUE(server->IsServerTime());
    const DateTime answered = DateTime::FromUnixSeconds(static_cast<double>(kUnix));
    ExpectSameTime(server->CurrentDateTime(), answered);

    // The answer came at 5 s, so this reaches 304.75 s and the next step makes the 300 s since
    // then full.
    Advance(299.75);
    EXPECT_EQ(Attempts(), (std::vector<Attempt>{{0, 0}, {1, 5}}));
    ExpectSameTime(server->CurrentDateTime(), answered.AddSeconds(299.75));
    Advance(0.25);
    EXPECT_EQ(Attempts(), (std::vector<Attempt>{{0, 0}, {1, 5}, {1, 305}}));
    // The refresh took the service's time again, so the clock went back to the (fixed) answer.
    ExpectSameTime(server->CurrentDateTime(), answered);
}

TEST_F(TimeServerThreadsTest, AfterAFailedRoundTheFirstServiceIsAskedAgain30SecondsLater) {
    struct Case {
        const char* name;
        std::string key;
        std::vector<Attempt> attempts;
    };
    // The third service fails at 10 s and the round starts again 30 s later, at 40 s. Without a
    // key its turn still takes up its place at 10 s, so the restart stays at 40 s although no
    // request is sent.
    const std::vector<Case> cases = {
        {"with a key", kKey, {{0, 0}, {1, 5}, {2, 10}, {0, 40}, {1, 45}}},
        {"without a key the third fails unasked", "", {{0, 0}, {1, 5}, {0, 40}, {1, 45}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Peer first = Refusing();
        Peer second = Answering(404, "{}");
        Peer third = Answering(500, KeyedAnswer(kUnix));
        TimeServer* server = StartServer({&first, &second, &third}, c.key);
        Advance(45);
        EXPECT_EQ(Attempts(), c.attempts);
        EXPECT_FALSE(server->IsServerTime());
        if (!c.key.empty()) {
            // Shows the key and the encoded zone arriving at the server unchanged, and not just in
            // the built address.
            EXPECT_TRUE(third.server->ReceivedRequest().starts_with(
                "GET /v2.1/get-time-zone?key=ABCDEF123456&format=json&by=zone&zone=Atlantic%2FAzores HTTP/1.1\r\n"));
        }
        // The key is part of the third address, so a log line that printed the full address would
        // fail here.
        for (const auto& line : logs) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        // Without any log line the loop above would prove nothing.
        EXPECT_FALSE(logs.empty());
    }
}

TEST_F(TimeServerThreadsTest, CurrentDateTimeRunsOnRealTimeWhileTheGameIsStopped) {
    Peer first = Answering(200, UnixAnswer(kUnix));
    TimeServer* server = StartServer({&first, nullptr, nullptr});
    ASSERT_TRUE(server->IsServerTime());
    const DateTime answered = DateTime::FromUnixSeconds(static_cast<double>(kUnix));
    ExpectSameTime(server->CurrentDateTime(), answered);

    // Stops scaled game time only; the frames still carry their 0.25 s, which the server's clock
    // goes on counting.
    engine::Time::SetTimeScale(0);
    // Twice the refresh interval of 300 s, so a refresh tied to real time would have sent further
    // requests.
    Advance(600);
    ExpectSameTime(server->CurrentDateTime(), answered.AddSeconds(600));
    // The refresh waits on game time, which stood still.
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(TimeServerThreadsTest, WithoutInternetItRetriesEvery30Seconds) {
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Peer first = Answering(200, UnixAnswer(kUnix));
    TimeServer* server = StartServer({&first, nullptr, nullptr});
    // The first check falls on 0.25 s and the next on 30.25 s; this stops at 60 s, one step before
    // the third.
    Advance(59.75);
    EXPECT_TRUE(client->sent.empty());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Being back online sends nothing by itself: the request goes out with the regular check at
    // 60.25 s.
    Advance(0.25);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_DOUBLE_EQ(client->sent[0].time, 60.25);
    EXPECT_TRUE(server->IsServerTime());
}

}  // namespace
}  // namespace Corvane
