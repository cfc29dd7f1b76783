/*
 * Judges connectivity from the local interfaces without sending anything. InternetReachability
 * returns the override if one is set; otherwise ListInterfaces takes a snapshot from the system
 * and Classify turns it into a verdict. The override is a single atomic shared by all callers.
 */
#include "engine/platform/Reachability.h"

#include "engine/core/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// The enum's values start at 0, so -1 cannot collide with one.
constexpr int kNoOverride = -1;
std::atomic<int> gOverride{kNoOverride};

// Entries may come without an address, so the pointer is tested first.
bool HasIpAddress(const ifaddrs& entry) {
    return entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

bool CountsAsConnected(const NetworkInterface& i) { return i.up && !i.loopback && i.hasAddress; }

}  // namespace

NetworkReachability Reachability::InternetReachability() {
    // Loaded once, so a ClearOverride between the test and the cast cannot turn -1 into a result.
    const int forced = gOverride.load();
    if (forced != kNoOverride) return static_cast<NetworkReachability>(forced);
    return Classify(ListInterfaces());
}

// One match is enough. A loopback that is up beside a cable interface that is down gives
// NotReachable, as does an empty list, including the one a failed getifaddrs leaves.
NetworkReachability Reachability::Classify(const std::vector<NetworkInterface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), CountsAsConnected)
               ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> Reachability::ListInterfaces() {
    std::vector<NetworkInterface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("Network interfaces unreadable");
        return found;
    }
    // getifaddrs gives one entry per address; an interface with several shows up several times, which
    // does not change the verdict.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // The name is copied into a string, because freeifaddrs below releases the original.
        found.push_back(NetworkInterface{entry->ifa_name ? entry->ifa_name : "",
                                         (flags & IFF_UP) && (flags & IFF_RUNNING), (flags & IFF_LOOPBACK) != 0,
                                         HasIpAddress(*entry)});
    }
    freeifaddrs(list);
    return found;
}

void Reachability::SetOverride(NetworkReachability reachability) { gOverride = static_cast<int>(reachability); }

void Reachability::ClearOverride() { gOverride = kNoOverride; }

}  // namespace engine
