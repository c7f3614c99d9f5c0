/*
 * Works out a pack's state from its own settings and from the dates and purchases saved under its
 * store id. Process rules out packs that cannot be sold, then sends the rest through a reset, a
 * cooldown or neither, and lastly holds a limited pack to its due date. Every comparison uses the
 * one `now` taken at construction.
 */
#include "market/catalogue/PackRules.h"

#include "core/config/AdsUtility.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"
#include "market/catalogue/MarketPrefs.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace Revizidur::TimeSystem;

namespace {

TimeSpan Milliseconds(std::int64_t count) {
    return TimeSpan::FromMilliseconds(static_cast<double>(count));
}

} // namespace

PackRules::PackRules(MarketPackModel& pack, MarketPrefs& prefs, DateTime now)
    : pack(pack), prefs(prefs), now(now), id(pack.ProcessedStoreId()) {}

void PackRules::Process() {
    // Cleared first, so that each early return below leaves the pack off sale with no time left.
    pack.packState = PackState::None;
    pack.updatedTimeLeft = 0;
    const bool isTargeted = pack.conditionStr.empty() || prefs.satisfiedPacks.Contains(id);
    if (!pack.isActive || !pack.isAvailable || !isTargeted || (!pack.canBuyMoreThanOnce && IsPurchased())) {
        return;
    }

    const bool isLimited = pack.timeLeft > 0;
    const bool isResetting = pack.resetTime > 0;
    if (isResetting && isLimited) {
        CheckReset();
    } else if (isResetting && pack.canBuyMoreThanOnce) {
        CheckCooldown();
    } else {
        SetCanBuyState();
    }
    if (isLimited && pack.packState == PackState::CanBuy) {
        CheckTime();
    }
}

void PackRules::StartWindow() {
    prefs.offerDueDates[id] = TimeFormatter::FormatDateTime(now + Milliseconds(pack.timeLeft));
}

void PackRules::CheckReset() {
    if (const auto due = DueDate()) {
        // With a due date of 12:00 and a reset time of 3,600,000 ms, the pack is off sale from
        // 12:00 to 13:00. After that the date is removed, and CheckTime can open a new window.
        if (now - *due > Milliseconds(pack.resetTime)) {
            prefs.offerDueDates.Remove(id);
        } else if (now >= *due || IsPurchased()) {
            return;
        }
    }
    SetCanBuyState();
}

void PackRules::CheckCooldown() {
    const auto bought = TimeParser::ParseDateTime(prefs.purchaseDates.ValueOr(id));
    const std::int64_t wait = bought ? MillisecondsUntil(*bought + Milliseconds(pack.resetTime)) : 0;
    if (wait > 0) {
        pack.updatedTimeLeft = wait;
        pack.packState = PackState::Waiting;
    } else {
        prefs.purchaseDates.Remove(id);
        SetCanBuyState();
    }
}

void PackRules::SetCanBuyState() {
    if (IsOwnedNoAdsPack() || (pack.useServerTime && pack.timeLeft < 0)) {
        return;
    }
    // A missing due date counts as now, which leaves 0 ms, so a pack that waits for its offer
    // stays at CanOffer until StartWindow has saved a date.
    const bool isOffered = !pack.waitForOffer || MillisecondsUntil(DueDate().value_or(now)) > 0;
    pack.packState = isOffered ? PackState::CanBuy : PackState::CanOffer;
}

void PackRules::CheckTime() {
    // Under server time the saved date is ignored: the window is written anew on each pass and the
    // time left is the pack's own.
    const auto due = pack.useServerTime ? std::nullopt : DueDate();
    if (!due) {
        StartWindow();
    }
    pack.updatedTimeLeft = due ? MillisecondsUntil(*due) : pack.timeLeft;
    if (pack.updatedTimeLeft <= 0) {
        pack.packState = PackState::None;
    }
}

bool PackRules::IsPurchased() const {
    return std::ranges::find(prefs.purchases, id) != prefs.purchases.end();
}

bool PackRules::IsOwnedNoAdsPack() const {
    return pack.marketPackType == MarketPackType::NonConsumable && pack.marketItems.size() == 1 &&
           pack.marketItems.front().currency == Economy::CurrencyType::NoAd && Util::AdsUtility::HasNoAds();
}

std::optional<DateTime> PackRules::DueDate() const {
    return TimeParser::ParseDateTime(prefs.offerDueDates.ValueOr(id));
}

std::int64_t PackRules::MillisecondsUntil(DateTime date) const {
    // The division drops part milliseconds, so less than one millisecond to go counts as none.
    return (date - now).Ticks() / TimeSpan::TicksPerMillisecond;
}

} // namespace Com::Pelvanto::Nyra::Market
