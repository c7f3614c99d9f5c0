/*
 * Reports the best connection among the device's running interfaces, unless a fixed answer was
 * set.
 */
#include "platform/assets/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace Platform {

namespace {

Reachability ReachabilityThrough(const ifaddrs& interface) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read.
    const bool hasAddress = interface.ifa_addr != nullptr &&
                            (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || (interface.ifa_flags & IFF_RUNNING) == 0 || (interface.ifa_flags & IFF_LOOPBACK) != 0) {
        return Reachability::NotReachable;
    }
    const std::string_view name = interface.ifa_name;
    // Modems are told by name alone: "wwan0" counts as carrier data, "wlan0" as local area.
    const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
    return isModem ? Reachability::CarrierData : Reachability::LocalArea;
}

} // namespace

Reachability Network::GetReachability() const {
    if (fixed) {
        return *fixed;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return Reachability::NotReachable;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        // Relies on the order of Reachability, from worst to best: with both a modem and a local
        // network, LocalArea wins.
        best = std::max(best, ReachabilityThrough(*interface));
    }
    return best;
}

} // namespace Platform
