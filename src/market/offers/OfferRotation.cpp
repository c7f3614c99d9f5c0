/*
 * Moves through the offers by a saved index that grows by one with each finished turn. The saved
 * dates say when the running offer ends and when the next may start, so Process can pick up the
 * same state after a restart. RecordPurchase writes progress into the same saved data and may end
 * the turn early; it leaves saving to the Process call that follows. Run is the one place where
 * the current offer and its countdown change.
 */
#include "market/offers/OfferRotation.h"

#include "core/remote/RemoteConfig.h"
#include "core/util/Countdown.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"
#include "market/catalogue/MarketPrefs.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace Revizidur::TimeSystem;

namespace {

constexpr const char* CurrentPackKey = "currentPack";

std::optional<DateTime> ReadDate(const std::optional<std::string>& text) {
    return TimeParser::ParseDateTime(text.value_or(""));
}

} // namespace

OfferRotation::OfferRotation(MarketPrefs& prefs, const LiveSystem::RemoteConfig& config,
                             std::function<void()> onExpired)
    : prefs(prefs), config(config), onExpired(std::move(onExpired)) {}

std::optional<int> OfferRotation::Turn() const {
    return current ? std::optional(prefs.offerIndex) : std::nullopt;
}

int OfferRotation::CurrentPack() const {
    const Json stored = prefs.currentOfferData.ValueOr(CurrentPackKey);
    // A missing, non-integer or negative value reads as the first pack.
    return stored.is_number_integer() ? std::max(stored.get<int>(), 0) : 0;
}

bool OfferRotation::IsOnSale(const MarketPackModel& pack, OfferStep step) const {
    // The turn is compared first: with no running offer it is empty and never equals a step's
    // turn, so `current` is not touched while null.
    if (Turn() != step.turn || step.position < 0 || step.position >= std::ssize(current->marketPackModels) ||
        current->marketPackModels[step.position].storeId != pack.storeId) {
        return false;
    }
    switch (current->offerType) {
    case OfferType::RollingOffer:
        return step.position == CurrentPack();
    case OfferType::ChooseYourOffer:
        return !IsBought(pack) && !IsChoiceUsedUp();
    default:
        return true;
    }
}

void OfferRotation::Replace(std::vector<OfferModel> newOffers) {
    // The running offer stops here, but its saved index, dates and progress stay. The next Process
    // resumes the turn with the new models.
    Run(nullptr, 0);
    offers.clear();
    std::ranges::stable_sort(newOffers, {}, &OfferModel::priority);
    for (OfferModel& offer : newOffers) {
        std::ranges::stable_sort(offer.marketPackModels, {}, &MarketPackModel::order);
        offers.push_back(std::make_shared<OfferModel>(std::move(offer)));
    }
}

void OfferRotation::Process() {
    Run(nullptr, 0);
    ProcessOffer();
    prefs.Save();
    onRefresh.Publish();
}

void OfferRotation::RecordPurchase(const MarketPackModel& pack, OfferStep step) {
    if (!IsOnSale(pack, step)) {
        return;
    }
    bool isBoughtOut = !pack.canBuyMoreThanOnce;
    if (current->offerType == OfferType::RollingOffer) {
        prefs.currentOfferData[CurrentPackKey] = step.position + 1;
        // In an offer of three packs, buying position 2 stores 3, which equals the pack count and
        // ends the offer.
        isBoughtOut = CurrentPack() == std::ssize(current->marketPackModels);
    } else if (current->offerType == OfferType::ChooseYourOffer) {
        prefs.currentOfferData[pack.ProcessedStoreId()] = true;
        isBoughtOut = IsChoiceUsedUp();
    } else if (current->offerType == OfferType::MultiOffer) {
        isBoughtOut = true;
    }
    if (isBoughtOut) {
        CompleteOffer();
    }
}

std::shared_ptr<OfferModel> OfferRotation::OfferAt(int index) const {
    const auto turn = static_cast<size_t>(std::max(index, 0));
    if (turn < offers.size()) {
        return offers[turn];
    }
    // The first offer is left out of later rounds. With four offers, indexes 0 to 3 are taken as
    // they are, then 4 gives (3 % 3) + 1 = 1, 5 gives 2, 6 gives 3 and 7 gives 1 again. A single
    // offer has no second turn.
    return offers.size() < 2 ? nullptr : offers[(turn - 1) % (offers.size() - 1) + 1];
}

void OfferRotation::ProcessOffer() {
    const DateTime now = DateTimeHelper::GetTime();
    if (const auto end = ReadDate(prefs.offerDate)) {
        if (*end > now) {
            Run(OfferAt(prefs.offerIndex), (*end - now).Ticks() / TimeSpan::TicksPerMillisecond);
            return;
        }
        // The turn ran out by time. SetOffer has already saved when its pause ends, so only the
        // date and the index change.
        EndTurn();
    }
    // Without a saved reset date there is no pause, and the next offer starts at once.
    if (ReadDate(prefs.offerResetDate).value_or(now) <= now) {
        prefs.offerResetDate.reset();
        SetOffer(now);
    }
}

void OfferRotation::SetOffer(DateTime now) {
    const auto offer = OfferAt(prefs.offerIndex);
    if (!offer) {
        return;
    }
    const DateTime end = now + TimeSpan::FromMilliseconds(static_cast<double>(offer->timeLeft));
    prefs.offerDate = TimeFormatter::FormatDateTime(end);
    // Saved at the start, so the pause counts from the planned end even if nothing is running
    // then. An end at 10:00 with a delay of 2 allows the next offer from 12:00.
    prefs.offerResetDate = TimeFormatter::FormatDateTime(end.AddHours(config.marketOfferDelay));
    // Progress belongs to one run, so an offer that comes round again starts unbought.
    prefs.currentOfferData.clear();
    if (offer->offerType == OfferType::RollingOffer) {
        prefs.currentOfferData[CurrentPackKey] = 0;
    }
    Run(offer, offer->timeLeft);
}

void OfferRotation::Run(std::shared_ptr<OfferModel> offer, std::int64_t milliseconds) {
    if (current) {
        // Others may still hold the old model, so its countdown is taken away rather than left
        // running in it.
        current->countdown = nullptr;
    }
    current = std::move(offer);
    if (current) {
        current->countdown = std::make_shared<Util::Countdown>(milliseconds, onExpired);
    }
}

void OfferRotation::CompleteOffer() {
    // Bought out early, so the pause counts from now and replaces the one reckoned from the
    // planned end.
    prefs.offerResetDate = TimeFormatter::FormatDateTime(DateTimeHelper::GetTime().AddHours(config.marketOfferDelay));
    EndTurn();
    Run(nullptr, 0);
}

void OfferRotation::EndTurn() {
    prefs.offerDate.reset();
    // Clamping before adding keeps the sum from overflowing: at the largest int the index stays
    // there. A negative index becomes 1.
    prefs.offerIndex = std::clamp(prefs.offerIndex, 0, std::numeric_limits<int>::max() - 1) + 1;
}

bool OfferRotation::IsBought(const MarketPackModel& pack) const {
    return prefs.currentOfferData.ValueOr(pack.ProcessedStoreId()) == true;
}

bool OfferRotation::IsChoiceUsedUp() const {
    // The last pack stands for all the others.
    const auto& packs = current->marketPackModels;
    // Needs at least one pack, or the subtraction would wrap. Both callers come here after
    // IsOnSale has matched a position in the list.
    const auto others = packs | std::views::take(packs.size() - 1);
    const auto isBought = [this](const MarketPackModel& pack) { return IsBought(pack); };
    // With a single pack `others` is empty and all_of would be true, which would use up the choice
    // before anything was bought.
    return IsBought(packs.back()) || (!others.empty() && std::ranges::all_of(others, isBought));
}

} // namespace Com::Pelvanto::Nyra::Market
