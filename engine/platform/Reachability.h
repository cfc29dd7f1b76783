#pragma once
// Whether the device could reach the internet, judged from its network interfaces. Tests set an override.

#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterface {
    std::string name;
    bool up = false;        // administratively up and with a link
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

class Reachability {
public:
    // The override when set, else what the interfaces say.
    static NetworkReachability InternetReachability();

    // Desktop interfaces are all counted as local area network: carrier data is never reported here.
    static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);
    static std::vector<NetworkInterface> ListInterfaces();

    static void SetOverride(NetworkReachability reachability);
    static void ClearOverride();
};

}  // namespace engine
