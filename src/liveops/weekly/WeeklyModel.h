#pragma once

#include "core/util/Prelude.h"
#include "platform/async/DateTime.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

/// The player's standing in one week.
struct WeeklyModel {
    /// From 0, as the leaderboard last gave it.
    int rank = 0;
    float score = 0;
    /// The Monday midnight, in UTC, at which that week ends.
    DateTime endDate;

    template <class Members>
    void DescribeJson(Members& members) {
        members("rank", rank);
        members("score", score);
    }
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
