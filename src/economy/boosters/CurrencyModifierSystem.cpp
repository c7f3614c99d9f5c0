/*
 * Keeps the running modifiers in an observable map of shared models. RunUntil is the one place
 * that creates or extends a model, both for stored entries at the start and for new ones.
 * CountDown lowers the seconds left in every frame; once a modifier reaches 0, Check measures
 * again by the clock, removes what has ended and saves the rest.
 */
#include "economy/boosters/CurrencyModifierSystem.h"

#include "core/config/StoredJson.h"
#include "core/util/DateTimeHelper.h"
#include "economy/currency/ResourceEvents.h"
#include "platform/async/FrameLoop.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace Util::Config;
using Util::Constants::PreferencesConstants::CurrencyModifierPrefs;

namespace {

using StoredModifiers = Util::OrderedMap<CurrencyType, CurrencyModifierRecord>;

} // namespace

CurrencyModifierSystem::CurrencyModifierSystem(AnalyticsSystem::AnalyticsManager& analyticsManager)
    : analyticsManager(analyticsManager) {
    // With nothing stored there is nothing to check, and nothing is written either.
    if (const auto stored = StoredJson::Load<StoredModifiers>(CurrencyModifierPrefs)) {
        for (const auto& [currency, record] : *stored) {
            RunUntil(currency, record.endTime);
        }
        // Stored modifiers enter the map even if their time is over; this removes those before the
        // constructor returns.
        Check();
    }
    FrameLoop::Get().On(Phase::Update).Subscribe(*this, [this] { CountDown(); });
}

void CurrencyModifierSystem::AddModifier(CurrencyType currency, float duration, std::string_view reason,
                                         std::string_view additional) {
    if (duration < 0) {
        return;
    }
    const DateTime now = Revizidur::TimeSystem::DateTimeHelper::GetTime();
    const auto running = GetModifier(currency);
    // With 30 seconds left, 60 more make 90. An end already in the past counts as now, so the new
    // time is not eaten up by the gap.
    RunUntil(currency, (running ? std::max(running->endTime, now) : now).AddSeconds(duration));
    Save();
    // GetModifier cannot return null here, as RunUntil has just put the modifier in the map.
    Report(analyticsManager, {Flow::Add, EnumName(currency), GetModifier(currency)->timeLeft.Value(), duration}, reason,
           additional);
}

bool CurrencyModifierSystem::IsModifierActive(CurrencyType currency) const {
    const auto modifier = GetModifier(currency);
    // Presence in the map is not enough: a modifier at 0 stays there until Check removes it.
    return modifier && modifier->timeLeft.Value() > 0;
}

std::shared_ptr<const CurrencyModifierModel> CurrencyModifierSystem::GetModifier(CurrencyType currency) const {
    const auto* modifier = activeModifiers.Find(currency);
    // Shares ownership, so a caller may keep the model after it has left the map.
    return modifier ? *modifier : nullptr;
}

void CurrencyModifierSystem::RunUntil(CurrencyType currency, DateTime endTime) {
    const auto* running = activeModifiers.Find(currency);
    // An extended modifier keeps its model, so those who watch its time need not subscribe again.
    const auto modifier = running ? *running : std::make_shared<CurrencyModifierModel>();
    modifier->type = currency;
    modifier->endTime = endTime;
    modifier->UpdateTimeLeft();
    // A new model is filled in before it enters the map, so observers of the map find its end and
    // time left already set.
    if (!running) {
        activeModifiers.Set(currency, modifier);
    }
}

void CurrencyModifierSystem::Save() const {
    StoredModifiers stored;
    for (const auto& [currency, modifier] : activeModifiers) {
        // Copies the record part alone; the observable time is left out of the save.
        stored[currency] = *modifier;
    }
    StoredJson::Save(CurrencyModifierPrefs, stored);
}

void CurrencyModifierSystem::Check() {
    for (const auto& [currency, modifier] : Snapshot()) {
        // Replaces the counted seconds with the clock's, so a modifier whose countdown ran ahead
        // gets its remaining time back and stays.
        modifier->UpdateTimeLeft();
        if (modifier->timeLeft.Value() <= 0) {
            activeModifiers.Remove(currency);
        }
    }
    Save();
}

void CurrencyModifierSystem::CountDown() {
    bool hasRunOut = false;
    // By index, since observers may change the map, and a copy in every frame would allocate.
    for (std::size_t index = 0; index < activeModifiers.Count(); ++index) {
        // Copied as a shared pointer, not a reference: an observer called by the Set below may
        // remove the entry, and the model must survive that.
        const auto modifier = activeModifiers.begin()[static_cast<std::ptrdiff_t>(index)].second;
        modifier->timeLeft.Set(
            std::max(modifier->timeLeft.Value() - FrameLoop::Get().DeltaTime(Clock::Unscaled), 0.0F));
        hasRunOut = hasRunOut || modifier->timeLeft.Value() <= 0;
    }
    // Removal waits until the loop is done, so it does not shift the indexes in use there.
    if (hasRunOut) {
        Check();
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
