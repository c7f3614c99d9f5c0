#include "home/events/EventTimerView.h"

#include "core/util/TimeUtility.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Dashboard {

NYRA_COMPONENT(EventTimerView)

void EventTimerView::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("startedObject", startedObject);
    fields.Required("notStartedObject", notStartedObject);
    fields.Required("timeText", timeText);
    fields.Action("Click", [this] { openEvent(); });
}

void EventTimerView::Set(const LiveSystem::EventModel& event, std::function<void()> onClick) {
    openEvent = std::move(onClick);
    startedObject->SetActive(event.isStarted);
    notStartedObject->SetActive(!event.isStarted);
    timer.Reset();
    if (const auto* countdown = event.CalculatedTimeLeft()) {
        countdown->Subscribe(timer, [this](std::int64_t timeLeft) { OnTimer(timeLeft); });
    }
    SetActive(true);
}

void EventTimerView::Hide() {
    timer.Reset();
    SetActive(false);
}

void EventTimerView::OnTimer(std::int64_t timeLeft) const {
    if (timeLeft > 0) {
        timeText->SetText(Util::TimeUtility::StringifyEventTime(timeLeft));
    }
}

} // namespace Com::Pelvanto::Nyra::Dashboard
