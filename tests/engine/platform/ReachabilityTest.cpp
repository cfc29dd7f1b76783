/*
 * Checks how a list of network interfaces becomes a reachability value, how a forced value takes
 * its place, and what the running machine really lists. The classification cases use made-up
 * interfaces, so they give the same result on any host; the other two tests query the host itself.
 */
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(Reachability, NeedsAnInterfaceThatIsUpNotLoopbackAndAddressed) {
    // The flags after the name are up, loopback and hasAddress, in that order. Both down and
    // noAddress differ from a usable interface in a single flag, so a failure points at one
    // condition.
    const NetworkInterface loopback{"lo", true, true, true};
    const NetworkInterface lan{"eth0", true, false, true};
    const NetworkInterface down{"eth0", false, false, true};
    const NetworkInterface noAddress{"wlan0", true, false, false};
    struct Case {
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    };
    const std::vector<Case> cases = {
        {{}, NetworkReachability::NotReachable},
        {{loopback}, NetworkReachability::NotReachable},
        {{loopback, down, noAddress}, NetworkReachability::NotReachable},
        {{loopback, down, lan}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Reachability::Classify(cases[i].interfaces), cases[i].expected) << "case " << i;
}

TEST(Reachability, OverrideWinsUntilCleared) {
    // The machine's real answer is unknown here, so it is captured first and compared with what
    // clearing the override brings back.
    const NetworkReachability actual = Reachability::InternetReachability();
    EXPECT_EQ(actual, Reachability::Classify(Reachability::ListInterfaces()));
    for (auto forced : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork}) {
        Reachability::SetOverride(forced);
        EXPECT_EQ(Reachability::InternetReachability(), forced);
    }
    Reachability::ClearOverride();
    EXPECT_EQ(Reachability::InternetReachability(), actual);
}

TEST(Reachability, ListsTheLoopbackInterface) {
    const auto interfaces = Reachability::ListInterfaces();
    // Assumes the host has a loopback interface that is up and addressed.
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(),
                            [](const NetworkInterface& i) { return i.loopback && i.up && i.hasAddress; }));
}

}  // namespace
}  // namespace engine
