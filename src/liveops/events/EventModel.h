#pragma once

#include "core/util/Countdown.h"

#include <memory>
#include <string>

namespace Com::Pelvanto::Nyra::LiveSystem {

/// A story that the server offers for a limited time.
struct EventModel {
    std::string id;
    std::int64_t timeToStart = 0;
    std::int64_t timeToEnd = 0;
    /// Milliseconds, as of the reply.
    std::int64_t timeLeft = 0;
    bool isStarted = false;
    /// The event offers this story's episode 0.
    int storyId = 0;
    /// Runs until the manager fetches the events again.
    std::unique_ptr<Util::Countdown> countdown;

    std::string PopupKey() const { return id + "Popup"; }

    /// Milliseconds; null without a countdown.
    const Observable<std::int64_t>* CalculatedTimeLeft() const { return countdown ? &countdown->TimeLeft() : nullptr; }

    template <class Members>
    void DescribeJson(Members& members) {
        members("id", id);
        members("timeToStart", timeToStart);
        members("timeToEnd", timeToEnd);
        members("timeLeft", timeLeft);
        members("isStarted", isStarted);
        members("storyId", storyId);
    }
};

using EventPtr = std::shared_ptr<const EventModel>;

} // namespace Com::Pelvanto::Nyra::LiveSystem
