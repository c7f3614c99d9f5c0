/*
 * Shows the time left from an observable, and activates or deactivates itself by whether it was
 * given one. Set disposes of the previous timer before starting another.
 */
#include "ui/bars/MarketTimerView.h"

#include "platform/scene/Fields.h"
#include "ui/bars/TimeLeft.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(MarketTimerView)

void MarketTimerView::Describe(Fields& fields) {
    fields.Required("timeText", timeText);
}

void MarketTimerView::Set(const Observable<std::int64_t>* calculatedTimeLeft) {
    Dispose();
    ShowTimeLeft(timer, timeText, calculatedTimeLeft);
    SetActive(calculatedTimeLeft != nullptr);
}

void MarketTimerView::Hide() {
    Set(nullptr);
}

} // namespace Com::Pelvanto::Nyra::UI
