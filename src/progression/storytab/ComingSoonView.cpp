/*
 * Shows a numbered card with a countdown to a date taken from the remote config. Initialize sets
 * only the number, while OnSpawned reads the date, draws the first value and starts the counter.
 * OnTimer writes every later value too, until the lifetime `timer` is reset.
 */
#include "progression/storytab/ComingSoonView.h"

#include "core/remote/RemoteConfigManager.h"
#include "core/util/Counter.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace Revizidur::TimeSystem;

NYRA_COMPONENT(ComingSoonView)

void ComingSoonView::Describe(Fields& fields) {
    StoryCard::Describe(fields);
    fields.Required("numberText", numberText);
    fields.Required("timerPanel", timerPanel);
    fields.Required("timeText", timeText);
}

void ComingSoonView::Inject(Container& services) {
    services.Fill(remoteConfigManager);
}

void ComingSoonView::Initialize(int index) const {
    numberText->SetText(std::to_string(index + 1));
}

void ComingSoonView::OnSpawned() {
    // The pool and the tab can both call this, so an earlier countdown ends first. Otherwise two
    // of them would write to the same label.
    timer.Reset();
    const auto release = TimeParser::ParseUtcDateTime(remoteConfigManager->RemoteConfig().nextStoryDate);
    const float seconds = release ? static_cast<float>((*release - DateTimeHelper::GetUtcTime()).TotalSeconds()) : 0;
    // A date that is absent or past hides the panel here, and no counter starts.
    OnTimer(seconds);
    if (seconds > 0) {
        Counter::GetUnscaledCounter(timer, seconds, [this](float left) { OnTimer(left); }).Forget();
    }
}

void ComingSoonView::OnTimer(float seconds) const {
    timerPanel->SetActive(seconds > 0);
    timeText->SetText(Util::TimeUtility::StringifyEventTime(seconds));
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
