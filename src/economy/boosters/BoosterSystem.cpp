/*
 * Keeps the boosters in a fixed array and saves them as a map keyed by type. Unlimited time exists
 * twice: as an end time, which is saved, and as seconds left, which the screens watch. CountDown
 * lowers the seconds in every frame without looking at the clock, and when they reach 0 it calls
 * Check, which works them out again from the end time and clears what has ended. Changes to counts
 * or selections are saved by the method that makes them.
 */
#include "economy/boosters/BoosterSystem.h"

#include "core/config/StoredJson.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/NumberUtility.h"
#include "economy/currency/ResourceEvents.h"
#include "platform/async/FrameLoop.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace Revizidur::TimeSystem;
using namespace Util::Config;
using Util::Constants::PreferencesConstants::BoosterPrefs;

namespace {

using StoredBoosters = Util::OrderedMap<BoosterType, BoosterRecord>;

// Differs from the 0 at which CountDown stops, so observers can tell a confirmed end from a
// countdown that has run down.
constexpr float Expired = -1;

} // namespace

BoosterSystem::BoosterSystem(AnalyticsSystem::AnalyticsManager& analyticsManager) : analyticsManager(analyticsManager) {
    Load();
    // Load restores the end times but not the seconds left. This fills them in, and drops
    // unlimited time that ended while the game was closed.
    Check();
    FrameLoop::Get().On(Phase::Update).Subscribe(*this, [this] { CountDown(); });
}

void BoosterSystem::AddBooster(BoosterType type, int count, std::string_view reason, std::string_view additional) {
    // A type outside StoredOrder gets an index past the end, and at() then throws.
    BoosterModel& booster = boosters.at(IndexOf(type));
    // Saturated, so a large reward cannot overflow the count.
    booster.count = Util::NumberUtility::AddSaturated(booster.count, count);
    Save();
    onBoosterUpdated.Publish();
    Report(analyticsManager, {Flow::Add, EnumName(type), static_cast<float>(booster.count), static_cast<float>(count)},
           reason, additional);
}

void BoosterSystem::AddUnlimited(BoosterType type, float duration, std::string_view reason,
                                 std::string_view additional) {
    if (duration < 0) {
        return;
    }
    BoosterModel& booster = boosters.at(IndexOf(type));
    const DateTime now = DateTimeHelper::GetTime();
    // Time is added to whichever is later, the old end or now: with 100 seconds left, 60 more give
    // 160, but after an end in the past they give just 60.
    booster.endTime = std::max(booster.endTime.value_or(now), now).AddSeconds(duration);
    booster.isActive = false;
    // Must come before the report, which reads the seconds left that this works out; it also saves
    // and notifies.
    Check();
    Report(analyticsManager, {Flow::Add, fmt::format("{}Unlimited", type), booster.timeLeft.Value(), duration}, reason,
           additional);
}

void BoosterSystem::ActivateBooster(BoosterType type) {
    if (GetBoosterCount(type) > 0) {
        boosters.at(IndexOf(type)).isActive = true;
        Save();
    }
}

void BoosterSystem::DeactivateBooster(BoosterType type) {
    boosters.at(IndexOf(type)).isActive = false;
    Save();
}

void BoosterSystem::DeactivateAllBoosters() {
    for (const BoosterType type : StoredOrder) {
        DeactivateBooster(type);
    }
}

void BoosterSystem::SpendBoosters(std::string_view additional) {
    for (BoosterModel& booster : boosters) {
        // A booster can be selected again during its unlimited time, so that time is tested here
        // too, and the count is then left alone.
        if (booster.isActive && booster.count > 0 && !IsBoosterTimeActive(booster.type)) {
            --booster.count;
            // The reports count boosters used, so this one spend has a positive delta.
            Report(analyticsManager, {Flow::Spend, EnumName(booster.type), static_cast<float>(booster.count), 1},
                   AnalyticsSystem::AnalyticsConstants::AnalyticsGameBooster, additional);
        }
    }
    Save();
}

void BoosterSystem::Load() {
    const auto stored = StoredJson::LoadOrEmpty<StoredBoosters>(BoosterPrefs);
    for (const BoosterType type : StoredOrder) {
        BoosterRecord& record = boosters.at(IndexOf(type));
        // Assigned through the record part, which leaves the observable seconds alone. A type that
        // is missing from the store gets a default record.
        record = stored.ValueOr(type);
        // A default record carries the type ObjectImage, so without this line the others would be
        // saved under the wrong key.
        record.type = type;
    }
}

void BoosterSystem::Save() const {
    StoredBoosters stored;
    // Binding to the record part leaves the observable seconds out of what is saved.
    for (const BoosterRecord& record : boosters) {
        stored[record.type] = record;
    }
    StoredJson::Save(BoosterPrefs, stored);
}

void BoosterSystem::Check() {
    for (BoosterModel& booster : boosters) {
        if (!booster.endTime) {
            continue;
        }
        const float seconds = DateTimeHelper::GetSeconds(*booster.endTime);
        // Clearing the end time also takes the booster out of CountDown, so it is not checked
        // again in every frame.
        if (seconds <= 0) {
            booster.endTime.reset();
            booster.isActive = false;
        }
        booster.timeLeft.Set(seconds <= 0 ? Expired : std::nearbyint(seconds));
    }
    Save();
    onBoosterUpdated.Publish();
}

void BoosterSystem::CountDown() {
    bool hasRunOut = false;
    for (BoosterModel& booster : boosters) {
        if (booster.endTime) {
            // Held at 0, so a long frame cannot push the value below it.
            booster.timeLeft.Set(
                std::max(booster.timeLeft.Value() - FrameLoop::Get().DeltaTime(Clock::Unscaled), 0.0F));
            hasRunOut = hasRunOut || booster.timeLeft.Value() <= 0;
        }
    }
    // Frame times can drift from the clock, so Check decides whether the time is really over. It
    // runs after the loop, and once even if several boosters run out together.
    if (hasRunOut) {
        Check();
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
