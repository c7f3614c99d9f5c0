/*
 * Hands the current WeeklyModel to the view each time the popup opens. The model comes from
 * weeklyScoreManager by reference and is read at that moment, so a reused popup starts from the
 * latest rank, score and end date.
 */
#include "liveops/weekly/WeeklyBestDetectivesPopup.h"

#include "liveops/weekly/IWeeklyScoreManager.h"
#include "liveops/weekly/WeeklyBestDetectiveView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::Weekly {

NYRA_COMPONENT(WeeklyBestDetectivesPopup)

void WeeklyBestDetectivesPopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Required("weeklyBestDetectiveView", weeklyBestDetectiveView);
}

void WeeklyBestDetectivesPopup::Inject(Container& services) {
    BaseTweenAnimatedPopup::Inject(services);
    services.Fill(weeklyScoreManager);
}

Task<> WeeklyBestDetectivesPopup::OnOpening(PopupSystem::PopupArgs args) {
    // The base opening takes over args and must finish before the view is filled.
    co_await BaseTweenAnimatedPopup::OnOpening(std::move(args));
    weeklyBestDetectiveView->Initialize(weeklyScoreManager->GetWeeklyModel());
}

} // namespace Com::Pelvanto::Nyra::Popup::Weekly
