#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/async/DateTime.h"
#include "platform/async/Observable.h"

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::Economy {

/// What is saved of one booster.
struct BoosterRecord {
    BoosterType type = BoosterType::ObjectImage;
    int count = 0;
    /// Selected for the next level.
    bool isActive = false;
    /// The end of unlimited use.
    std::optional<DateTime> endTime;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// One booster as the screens watch it.
struct BoosterModel : BoosterRecord {
    /// Seconds of unlimited use; 0 or less when there are none.
    Observable<float> timeLeft;
};

} // namespace Com::Pelvanto::Nyra::Economy
