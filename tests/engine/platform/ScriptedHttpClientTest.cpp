/*
 * Drives the scripted client through a request's whole life: answers are registered by URL, Get
 * queues a request, and Poll settles it with a response or an error. A request scripted to stay
 * silent remains pending until it is cancelled.
 */
#include "engine/platform/ScriptedHttpClient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScriptedHttpClient, AnswersAtPollAndRecordsRequests) {
    ScriptedHttpClient client;
    client.Answer("http://a/ok", 200, R"({"unixtime":5})");
    client.Answer("http://a/missing", 404, "gone");
    client.FailWith("http://a/down", "Could not connect");
    client.NeverAnswer("http://a/silent");

    auto ok = client.Get("http://a/ok", {{"Accept", "application/json"}});
    auto missing = client.Get("http://a/missing");
    auto down = client.Get("http://a/down");
    auto silent = client.Get("http://a/silent");
    // No script exists for this URL, yet Get still returns a request; the error appears at Poll,
    // like a scripted failure.
    auto unknown = client.Get("http://a/unknown");
    EXPECT_FALSE(ok->IsDone()) << "only Poll finishes a request";
    client.Poll();

    EXPECT_EQ(ok->State(), HttpRequestState::Done);
    EXPECT_EQ(ok->StatusCode(), 200);
    EXPECT_EQ(ok->Body(), R"({"unixtime":5})");
    EXPECT_EQ(missing->State(), HttpRequestState::Done);
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_EQ(down->Error(), "Could not connect");
    EXPECT_EQ(unknown->Error(), HttpErrors::kNoScriptedAnswer);
    EXPECT_FALSE(silent->IsDone());
    // Four of the five requests were settled by the poll, which leaves the silent one.
    EXPECT_EQ(client.PendingCount(), 1u);

    client.Cancel(silent);
    EXPECT_EQ(silent->Error(), HttpErrors::kCancelled);

    // A replaced script answers the next request; finished ones keep their result.
    client.Answer("http://a/ok", 500, "{}");
    auto again = client.Get("http://a/ok");
    client.Poll();
    EXPECT_EQ(again->StatusCode(), 500);
    EXPECT_EQ(ok->StatusCode(), 200);

    // Five first requests plus the repeated one; cancelled and failed requests stay in the record,
    // in the order of the Get calls.
    ASSERT_EQ(client.Requests().size(), 6u);
    EXPECT_EQ(client.Requests()[0]->Url(), "http://a/ok");
    EXPECT_EQ(client.Requests()[0]->Headers(), (HttpHeaders{{"Accept", "application/json"}}));
    EXPECT_EQ(client.Requests()[3], silent);
}

}  // namespace
}  // namespace engine
