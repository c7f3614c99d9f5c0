/*
 * Handles the accept button of the policy popups and records in analytics when the player leaves
 * without pressing it. OnOpening ties its subscriptions to the time the popup is open: acceptance
 * sets `agreed`, while focus changes and quitting go through ReportUnlessAgreed, which that flag
 * silences.
 */
#include "core/privacy/BasePrivacyPolicyPopup.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/privacy/PrivacyPolicyManager.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::PrivacyPolicySystem {

using namespace AnalyticsSystem;

void BasePrivacyPolicyPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Action("AgreeClick", [this] { AgreeClick(); });
}

void BasePrivacyPolicyPopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(privacyPolicyManager);
}

Task<> BasePrivacyPolicyPopup::OnOpening(PopupSystem::PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    PushLayout(TopBar::TopCanvasViewLayout::None, true);
    agreed = false;

    const FrameLoop& loop = FrameLoop::Get();
    // The flag follows the manager's event and not the click, so acceptance through another popup
    // with the same manager also stops the reports here.
    privacyPolicyManager->OnAccepted().Subscribe(WhileOpen(), [this] { agreed = true; });
    loop.Focused().Changed().Subscribe(WhileOpen(), [this](bool on) {
        ReportUnlessAgreed(on ? AnalyticsConstants::AnalyticsUnsuspend : AnalyticsConstants::AnalyticsSuspend);
    });
    loop.Quitting().Subscribe(WhileOpen(), [this] { ReportUnlessAgreed(AnalyticsConstants::AnalyticsQuit); });
}

void BasePrivacyPolicyPopup::AgreeClick() {
    Report("True");
    PopLayout();
    // Comes before CloseClick, because the subscription that sets `agreed` lasts only while the
    // popup is open.
    privacyPolicyManager->AcceptPrivacyPolicy();
    CloseClick();
}

void BasePrivacyPolicyPopup::ReportUnlessAgreed(std::string_view moment) {
    // Moments that come before analytics is ready are dropped, not kept for later.
    if (!agreed && analyticsManager->IsReady().Value()) {
        Report(moment);
    }
}

void BasePrivacyPolicyPopup::Report(std::string_view confirm) {
    analyticsManager->LogEvent(AnalyticEvents::PrivacyPolicy, {{AnalyticEvents::Confirm, confirm}});
}

} // namespace Com::Pelvanto::Nyra::PrivacyPolicySystem
