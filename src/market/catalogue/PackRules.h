#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "platform/async/DateTime.h"

namespace Com::Pelvanto::Nyra::Market {

struct MarketPrefs;

/// Decides whether one pack is on sale at one moment, and for how long. It keeps the pack's dates in the record, which
/// the caller saves.
class PackRules {
public:
    PackRules(MarketPackModel& pack, MarketPrefs& prefs, DateTime now);

    /// Sets the pack's `packState` and `updatedTimeLeft`.
    void Process();

    /// Opens a sale window from now.
    void StartWindow();

private:
    void CheckReset();
    void CheckCooldown();
    void SetCanBuyState();
    void CheckTime();
    bool IsPurchased() const;
    bool IsOwnedNoAdsPack() const;
    std::optional<DateTime> DueDate() const;
    std::int64_t MillisecondsUntil(DateTime date) const;

    MarketPackModel& pack;
    MarketPrefs& prefs;
    DateTime now;
    std::string id;
};

} // namespace Com::Pelvanto::Nyra::Market
