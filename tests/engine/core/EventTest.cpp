// The multicast event walks its handlers in place: what happens to handlers added, removed or to the event
// itself while an invoke runs.

#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;

namespace {

// In the first round, first removes second and adds late, so only first and third run. In the
// second round late runs too, after third, because it was added last.
TEST(EventTest, ChangesDuringAnInvokeWaitOrSkipAsTheyShould) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures both by reference and changes them while
    // the event is running.
    Subscription late, second;
    Subscription first = event.Subscribe([&](int n) {
        calls.push_back("first " + std::to_string(n));
        if (n == 1) {
            second.Reset();  // removed before its turn: skipped
            late = event.Subscribe([&](int m) { calls.push_back("late " + std::to_string(m)); });  // waits
        }
    });
    second = event.Subscribe([&](int n) { calls.push_back("second " + std::to_string(n)); });
    Subscription third = event.Subscribe([&](int n) { calls.push_back("third " + std::to_string(n)); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "first 2", "third 2", "late 2"}));
    // What remains is first, third and late.
    EXPECT_EQ(event.Count(), 3u);

    Event<int> copy = event;  // shares the handlers
    calls.clear();
    copy.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "third 3", "late 3"}));
}

// The handler frees the event that is calling it, so Invoke must not touch the event's own members
// afterwards. Both subscriptions also outlive the event.
TEST(EventTest, AHandlerThatDestroysTheEventEndsTheInvoke) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    Subscription killer = event->Subscribe([&] { event.reset(); });
    Subscription next = event->Subscribe([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ClearingDuringAnInvokeStopsTheRest) {
    Event<> event;
    int calls = 0;
    Subscription a = event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    Subscription b = event.Subscribe([&] { ++calls; });
    event.Invoke();
    // The second round finds no handlers, so the count stays at the single call from the first.
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
