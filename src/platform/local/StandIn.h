#pragma once

#include "platform/local/ServiceNames.h"
#include "platform/local/StandInContext.h"

namespace Platform {

/// The base of a stand-in: its name, and short ways to what they all share.
class StandIn : public Owner {
protected:
    StandIn(StandInContext& context, const char* name)
        : context(context), database(context.database), switchboard(context.switchboard), name(name) {}

    void Record(const std::string& call, Json args = Json::object()) const {
        switchboard.Record(name, call, std::move(args));
    }

    /// Records the call and makes it over the network. See Switchboard::Reach.
    Task<> Request(const std::string& call, Json args = Json::object()) const {
        Record(call, std::move(args));
        return switchboard.Reach(name);
    }

    ServiceMode Mode() const { return switchboard.Mode(name); }

    StandInContext& context;
    LocalDatabase& database;
    Switchboard& switchboard;
    const char* const name;
};

} // namespace Platform
