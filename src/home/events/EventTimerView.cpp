/*
 * Shows one event as started or not started, with a countdown, and passes clicks to the callback
 * from the last Set. Until then a click runs an empty function.
 */
#include "home/events/EventTimerView.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "ui/bars/TimeLeft.h"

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
    // Ends the countdown of an earlier Set before a new one starts writing to the same label.
    timer.Reset();
    Nyra::UI::ShowTimeLeft(timer, timeText, event.CalculatedTimeLeft());
    SetActive(true);
}

void EventTimerView::Hide() {
    timer.Reset();
    SetActive(false);
}

} // namespace Com::Pelvanto::Nyra::Dashboard
