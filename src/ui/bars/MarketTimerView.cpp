#include "ui/bars/MarketTimerView.h"

#include "core/util/TimeUtility.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(MarketTimerView)

void MarketTimerView::Describe(Fields& fields) {
    fields.Required("timeText", timeText);
}

void MarketTimerView::Set(const Observable<std::int64_t>* calculatedTimeLeft) {
    Dispose();
    if (calculatedTimeLeft) {
        calculatedTimeLeft->Subscribe(timer, [this](std::int64_t timeLeft) { OnTimer(timeLeft); });
    }
    SetActive(calculatedTimeLeft != nullptr);
}

void MarketTimerView::Hide() {
    Set(nullptr);
}

void MarketTimerView::OnTimer(std::int64_t timeLeft) {
    if (timeLeft > 0) {
        timeText->SetText(Util::TimeUtility::StringifyEventTime(timeLeft));
    }
}

} // namespace Com::Pelvanto::Nyra::UI
