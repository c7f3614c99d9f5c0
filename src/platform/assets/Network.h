#pragma once

#include "platform/async/Ambient.h"

#include <optional>

namespace Platform {

enum class Reachability { NotReachable, CarrierData, LocalArea };

/// How the device reaches the network.
class Network final : public Ambient<Network> {
public:
    /// Follows the device's own interfaces.
    Network() = default;
    /// Reports `fixed` until it is told otherwise; for when all that is reached lives on this machine.
    explicit Network(Reachability fixed) : fixed(fixed) {}

    Reachability GetReachability() const;
    bool IsReachable() const { return GetReachability() != Reachability::NotReachable; }

    void SetReachability(Reachability value) { fixed = value; }

private:
    std::optional<Reachability> fixed;
};

} // namespace Platform
